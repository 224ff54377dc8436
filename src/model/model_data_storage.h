// The process-wide cache of the blocks that are built from a printer's model data, so that a further model of the same
// printer opens no archive and parses nothing.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/lock.h"
#include "foundation/string.h"

#include <cstdint>
#include <map>
#include <optional>

// Keeps copies of plain memory blocks under a printer's name plus a suffix (":DriverInfo"). Every call locks; a user
// that builds a missing block also holds GetLock() from its Find to its SetAt, so that the block is built once.
class PrinterModelDataStorage {
public:
    // The one storage of the process. It lives until the library is unloaded.
    [[nodiscard]] static PrinterModelDataStorage& Instance();

    // Re-entrant. The locks of archives and of driver settings are taken under it, never the other way round.
    [[nodiscard]] OCriticalSection& GetLock() { return m_lock; }

    // A copy of the block stored under the key, if there is one.
    [[nodiscard]] std::optional<Bytes> Find(const OString& key);

    // Stores a copy of the block, replacing an older one.
    void SetAt(const OString& key, ByteSpan block);

    // Drops the blocks of all printers. The stamp stays.
    void Clear();

    // Clears the storage when a printer's "MODEL:Synchronization" differs from the one seen last.
    void Synchronize(uint32_t stamp);

private:
    OCriticalSection m_lock;
    std::map<OString, Bytes> m_blocks;
    uint32_t m_stamp = 0;
};
