// Ordering, checksums and name-based insertion for named nodes.
#include "foundation/named_list.h"

#include "foundation/crc32.h"

int ONamedNode::Compare(const ONamedNode& other) const
{
    if (m_order != other.m_order)
        return m_order > other.m_order ? -1 : 1;
    return m_name.Compare(other.m_name);
}

uint32_t ONamedNode::ComputeChecksum(uint32_t seed) const
{
    // Two names outside the code page may have the same narrow form, and a rename must not pass for no change.
    const bool isLossy = m_name.IsNarrowFormLossy();
    OCrc32 checksum(isLossy ? seed : Crc32OfNarrowText(m_name, seed));
    if (isLossy)
        checksum.Add(m_name);
    checksum.Add(m_order);
    return checksum.GetValue();
}

ONamedList& ONamedList::operator=(const ONamedList& other)
{
    m_text = other.m_text;
    return *this;
}

ONamedNode* ONamedList::FindByName(const OString& name) const
{
    for (ONode* node = GetHead(); node; node = node->GetNext()) {
        auto* named = static_cast<ONamedNode*>(node);
        if (named->GetName() == name)
            return named;
    }
    return nullptr;
}

ONamedNode* ONamedList::AddReplacing(std::unique_ptr<ONamedNode> node)
{
    if (!node)
        return nullptr;
    while (ONamedNode* namesake = FindByName(node->GetName()))
        Remove(namesake);
    return static_cast<ONamedNode*>(Append(std::move(node)));
}

ONamedNode* ONamedList::AddUnique(std::unique_ptr<ONamedNode> node, bool spaceBeforeNumber)
{
    if (!node)
        return nullptr;
    OString name = node->GetName();
    while (FindByName(name))
        name.IncrementNumberSuffix(spaceBeforeNumber);
    node->SetName(name);
    return static_cast<ONamedNode*>(Append(std::move(node)));
}
