// The process-wide cache of the blocks that are built from a printer's model data.
#include "model/model_data_storage.h"

// Find, SetAt, Clear and Synchronize each take the lock themselves and copy blocks in or out under
// it, so no caller holds a reference into the map that a later clear would invalidate.
PrinterModelDataStorage& PrinterModelDataStorage::Instance()
{
    static PrinterModelDataStorage storage;
    return storage;
}

std::optional<Bytes> PrinterModelDataStorage::Find(const OString& key)
{
    const OScopedLock lock(m_lock);
    const auto found = m_blocks.find(key);
    if (found == m_blocks.end())
        return std::nullopt;
    return found->second;
}

void PrinterModelDataStorage::SetAt(const OString& key, ByteSpan block)
{
    const OScopedLock lock(m_lock);
    m_blocks.insert_or_assign(key, ToBytes(block));
}

void PrinterModelDataStorage::Clear()
{
    const OScopedLock lock(m_lock);
    m_blocks.clear();
}

void PrinterModelDataStorage::Synchronize(uint32_t stamp)
{
    const OScopedLock lock(m_lock);
    // Stamp 0 leaves a fresh storage alone; a following 5 empties it once.
    if (stamp != m_stamp) {
        m_blocks.clear();
        m_stamp = stamp;
    }
}
