// The process-wide cache behind PrinterInfo.
#include "settings/printer_info_cache.h"

PrinterInfoCache& PrinterInfoCache::Instance()
{
    static PrinterInfoCache cache;
    return cache;
}

void PrinterInfoCache::Lookup(PrinterInfo& record)
{
    // The lock is held during the spooler read as well, so threads that ask for the same printer
    // at once share one read.
    const OScopedLock lock(m_lock);
    const auto found = m_records.find(record.PrinterName);
    if (found == m_records.end()) {
        record.Load();
        // Load may have changed the name to a spelling that already has an entry; the newer record
        // then replaces it.
        m_records.insert_or_assign(record.PrinterName, record);
        return;
    }

    PrinterInfo& cached = found->second;
    if (IsStale(cached.m_loadTime, GetTickCount()))
        cached.Load();
    record = cached;
}

void PrinterInfoCache::Expire(const OString& printerName)
{
    const OScopedLock lock(m_lock);
    // This puts the age at 1001 ms, just past the limit, and unsigned arithmetic keeps that true
    // when the subtraction wraps. A record without a load time is stale already.
    if (const auto found = m_records.find(printerName); found != m_records.end() && found->second.m_loadTime)
        found->second.m_loadTime = GetTickCount() - kMaximumAge - 1;
}
