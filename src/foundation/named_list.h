// Lists whose nodes have a name and an order key, such as the stocks and the presets.
#pragma once

#include "foundation/list.h"
#include "foundation/string.h"

#include <cstdint>
#include <memory>
#include <utility>

class ONamedNode : public ONode {
public:
    [[nodiscard]] const OString& GetName() const { return m_name; }
    void SetName(OString name) { m_name = std::move(name); }
    [[nodiscard]] int GetOrder() const { return m_order; }
    void SetOrder(int order) { m_order = order; }

    // -1, 0 or 1: higher order keys come first, equal keys go by name.
    [[nodiscard]] int Compare(const ONamedNode& other) const;
    // Continues a CRC-32 over name and order key; chain the results to tell whether a list changed.
    [[nodiscard]] uint32_t ComputeChecksum(uint32_t seed) const;

private:
    int m_order = 0;
    OString m_name;
};

// Keeps its nodes in the order of insertion. Names are case-sensitive.
class ONamedList : public OList {
public:
    ONamedList() = default;
    // Copies the text only; the nodes are left to the class that knows them.
    ONamedList& operator=(const ONamedList& other);

    // A text that belongs to the list as a whole; its owner gives it a meaning.
    [[nodiscard]] const OString& GetText() const { return m_text; }
    void SetText(OString text) { m_text = std::move(text); }

    // The first node of that name, or null.
    [[nodiscard]] ONamedNode* FindByName(const OString& name) const;

    // Both append the node and return it; null for a null node.
    // Deletes every node of the same name first.
    ONamedNode* AddReplacing(std::unique_ptr<ONamedNode> node);
    // Numbers the node's name until no other node has it.
    ONamedNode* AddUnique(std::unique_ptr<ONamedNode> node, bool spaceBeforeNumber);

private:
    OString m_text;
};

template <typename T>
class ONamedList_T : public OList_T<T, ONamedList> {
public:
    [[nodiscard]] T* FindByName(const OString& name) const { return static_cast<T*>(ONamedList::FindByName(name)); }
    T* AddReplacing(std::unique_ptr<T> node) { return static_cast<T*>(ONamedList::AddReplacing(std::move(node))); }
    T* AddUnique(std::unique_ptr<T> node, bool spaceBeforeNumber)
    {
        return static_cast<T*>(ONamedList::AddUnique(std::move(node), spaceBeforeNumber));
    }
};
