// Doubly linked lists whose links live in the elements. A list owns its nodes, and a node never moves in memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

class OList;

// The base of list elements. Copying copies no links, and a node that is destroyed first leaves its list.
class ONode {
public:
    ONode() = default;
    ONode(const ONode&) {}
    ONode& operator=(const ONode&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment): copies nothing
    virtual ~ONode() { Unlink(); }

    [[nodiscard]] ONode* GetNext() const { return m_next; }
    [[nodiscard]] ONode* GetPrev() const { return m_prev; }
    // The list that the node is in, or null.
    [[nodiscard]] OList* GetOwner() const { return m_owner; }

private:
    friend class OList;

    void Unlink();

    ONode* m_next = nullptr;
    ONode* m_prev = nullptr;
    OList* m_owner = nullptr;
};

// The untyped list; derive from OList_T or ONamedList_T. Copying a list is left to the class that knows its nodes.
class OList {
public:
    OList() = default;
    OList(const OList&) = delete;
    OList& operator=(const OList&) = delete;
    virtual ~OList() { Clear(); }

    // A new node, in no list, of the kind that this list holds.
    [[nodiscard]] virtual std::unique_ptr<ONode> CreateNode() const;

    [[nodiscard]] ONode* GetHead() const { return m_head; }
    [[nodiscard]] ONode* GetTail() const { return m_tail; }
    [[nodiscard]] bool IsEmpty() const { return m_head == nullptr; }
    [[nodiscard]] int GetCount() const { return m_count; }

    // Both return the node, now owned by the list; null for a null node.
    ONode* Append(std::unique_ptr<ONode> node);
    // A null reference, like one that is not in this list, inserts at the head.
    ONode* InsertBefore(std::unique_ptr<ONode> node, ONode* reference);
    // Hands the node back; drop the result to delete it. Null, and no change, when the node is not in this list.
    std::unique_ptr<ONode> Remove(ONode* node);
    // Deletes every node, from head to tail.
    void Clear();

private:
    friend class ONode;

    ONode* LinkBetween(std::unique_ptr<ONode> node, ONode* prev, ONode* next);

    ONode* m_head = nullptr;
    ONode* m_tail = nullptr;
    int m_count = 0;
};

// Visits the nodes of a list as T. Removing a node invalidates only the iterators at that node.
template <typename T>
class OListIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<T>;
    using difference_type = std::ptrdiff_t;

    OListIterator() = default;
    explicit OListIterator(T* node) : m_node(node) {}

    T& operator*() const { return *m_node; }
    T* operator->() const { return m_node; }
    OListIterator& operator++()
    {
        m_node = static_cast<T*>(m_node->ONode::GetNext());
        return *this;
    }
    OListIterator operator++(int)
    {
        const OListIterator former = *this;
        ++*this;
        return former;
    }
    bool operator==(const OListIterator&) const = default;

private:
    T* m_node = nullptr;
};

// A list whose nodes are all of class T: `for (Stock& stock : list)`.
template <typename T, typename Base = OList>
class OList_T : public Base {
public:
    [[nodiscard]] T* GetHead() const { return static_cast<T*>(Base::GetHead()); }
    [[nodiscard]] T* GetTail() const { return static_cast<T*>(Base::GetTail()); }
    [[nodiscard]] static T* GetNext(const T& node) { return static_cast<T*>(node.ONode::GetNext()); }
    [[nodiscard]] static T* GetPrev(const T& node) { return static_cast<T*>(node.ONode::GetPrev()); }

    [[nodiscard]] OListIterator<T> begin() { return OListIterator<T>(GetHead()); }
    [[nodiscard]] OListIterator<T> end() { return {}; }
    [[nodiscard]] OListIterator<const T> begin() const { return OListIterator<const T>(GetHead()); }
    [[nodiscard]] OListIterator<const T> end() const { return {}; }

    T* Append(std::unique_ptr<T> node) { return static_cast<T*>(Base::Append(std::move(node))); }
    T* InsertBefore(std::unique_ptr<T> node, T* reference)
    {
        return static_cast<T*>(Base::InsertBefore(std::move(node), reference));
    }
    std::unique_ptr<T> Remove(T* node) { return std::unique_ptr<T>(static_cast<T*>(Base::Remove(node).release())); }

    // Deletes the nodes for which the predicate holds and returns their number.
    template <typename Predicate>
    int RemoveIf(Predicate predicate)
    {
        const int formerCount = Base::GetCount();
        for (auto position = begin(); position != end();) {
            T& node = *position++;
            if (predicate(node))
                Remove(&node);
        }
        return formerCount - Base::GetCount();
    }

    // Relinks the nodes in ascending order; those that compare equal keep their order.
    template <typename Less>
    void StableSort(Less less)
    {
        std::vector<T*> nodes;
        for (T& node : *this)
            nodes.push_back(&node);
        std::ranges::stable_sort(nodes, [&](const T* a, const T* b) { return less(*a, *b); });
        for (T* node : nodes)
            Append(Remove(node));
    }
};
