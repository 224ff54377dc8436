// The process-wide cache behind PrinterInfo, which keeps spooler traffic to one read per printer and second.
#pragma once

#include "foundation/lock.h"
#include "foundation/string.h"
#include "settings/printer_info.h"

#include <cstdint>
#include <map>
#include <optional>

class PrinterInfoCache {
public:
    [[nodiscard]] static PrinterInfoCache& Instance();

    // Fills the record for its printer name, from the spooler if the cached copy is missing or stale. Thread-safe.
    void Lookup(PrinterInfo& record);

    // Has the next look-up of that printer read the spooler again.
    void Expire(const OString& printerName);

    // Whether a record read at that tick count, or never, must be read again. The tick count may have wrapped.
    [[nodiscard]] static constexpr bool IsStale(std::optional<uint32_t> loadTime, uint32_t now)
    {
        return !loadTime || now - *loadTime > kMaximumAge;
    }

private:
    static constexpr uint32_t kMaximumAge = 1000;  // milliseconds

    OCriticalSection m_lock;
    // By the spooler's spelling of the name. Entries must not move: the spooler may call the driver during a reload.
    std::map<OString, PrinterInfo> m_records;
};
