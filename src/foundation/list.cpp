// Linking and unlinking of list nodes.
#include "foundation/list.h"

#include <utility>

void ONode::Unlink()
{
    if (!m_owner)
        return;
    (m_prev ? m_prev->m_next : m_owner->m_head) = m_next;
    (m_next ? m_next->m_prev : m_owner->m_tail) = m_prev;
    --m_owner->m_count;
    m_next = m_prev = nullptr;
    m_owner = nullptr;
}

std::unique_ptr<ONode> OList::CreateNode() const
{
    return std::make_unique<ONode>();
}

ONode* OList::Append(std::unique_ptr<ONode> node)
{
    return LinkBetween(std::move(node), m_tail, nullptr);
}

ONode* OList::InsertBefore(std::unique_ptr<ONode> node, ONode* reference)
{
    if (reference && reference->m_owner == this)
        return LinkBetween(std::move(node), reference->m_prev, reference);
    return LinkBetween(std::move(node), nullptr, m_head);
}

std::unique_ptr<ONode> OList::Remove(ONode* node)
{
    if (!node || node->m_owner != this)
        return nullptr;
    node->Unlink();
    return std::unique_ptr<ONode>(node);
}

void OList::Clear()
{
    while (m_head)
        Remove(m_head);
}

ONode* OList::LinkBetween(std::unique_ptr<ONode> node, ONode* prev, ONode* next)
{
    if (!node)
        return nullptr;
    node->m_owner = this;
    node->m_prev = prev;
    node->m_next = next;
    (prev ? prev->m_next : m_head) = node.get();
    (next ? next->m_prev : m_tail) = node.get();
    ++m_count;
    return node.release();
}
