// Entries in the Windows event log.
#include "services/event_log.h"

#include "services/paths.h"
#include "services/registry_key.h"

namespace {

// The identifiers are those of the messages in the event-message library.
struct LogDescription {
    const char* SourcesKey;
    DWORD InformationId;
    DWORD WarningId;
    DWORD ErrorId;
};

constexpr LogDescription kApplicationLog{R"(SYSTEM\CurrentControlSet\Services\Eventlog\Application\)", 0x40000100,
                                         0x80000200, 0xC0000300};
constexpr LogDescription kSystemLog{R"(SYSTEM\CurrentControlSet\Services\Eventlog\System\)", 0x40FF0400, 0x80FF0500,
                                    0xC0FF0600};

constexpr DWORD kTypesSupported = EVENTLOG_ERROR_TYPE | EVENTLOG_WARNING_TYPE | EVENTLOG_INFORMATION_TYPE;
constexpr DWORD kCategoryCount = 2;

const LogDescription& Describe(OEventLog::Kind kind)
{
    return kind == OEventLog::Kind::Application ? kApplicationLog : kSystemLog;
}

DWORD EventIdOf(const LogDescription& log, WORD type)
{
    switch (type) {
    case EVENTLOG_INFORMATION_TYPE: return log.InformationId;
    case EVENTLOG_WARNING_TYPE: return log.WarningId;
    default: return log.ErrorId;
    }
}

// A key that exists is left as it is. Failure is no obstacle: entries then merely lack their message template.
void CreateSourceKey(const OString& keyPath)
{
    UniqueRegKey key;
    DWORD disposition = 0;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, keyPath.WideStr(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, key.Put(), &disposition) != ERROR_SUCCESS ||
        disposition != REG_CREATED_NEW_KEY)
        return;

    const auto messageFile = RegistryValue::FromText(GetSystemDirectoryPath() + "\\cvevtmsg.dll");
    SetRegistryValue(key.Get(), "EventMessageFile", messageFile);
    SetRegistryValue(key.Get(), "TypesSupported", RegistryValue::FromDWord(kTypesSupported));
    SetRegistryValue(key.Get(), "CategoryMessageFile", messageFile);
    SetRegistryValue(key.Get(), "CategoryCount", RegistryValue::FromDWord(kCategoryCount));
}

}  // namespace

OEventLog::OEventLog(const OString& sourceName, Kind kind) : m_kind(kind), m_sourceName(sourceName) {}

bool OEventLog::Register()
{
    const OScopedLock lock(m_lock);
    if (!m_source) {
        CreateSourceKey(Describe(m_kind).SourcesKey + m_sourceName);
        m_source.Reset(RegisterEventSourceW(nullptr, m_sourceName.WideStr()));
    }
    return static_cast<bool>(m_source);
}

bool OEventLog::Report(WORD type, const OString& text, WORD category)
{
    const OScopedLock lock(m_lock);
    const wchar_t* insertion = text.WideStr();
    return Register() && ReportEventW(m_source.Get(), type, category, EventIdOf(Describe(m_kind), type), nullptr, 1, 0,
                                      &insertion, nullptr);
}

PrinterEventLog::PrinterEventLog() : OEventLog("Corvane Printer Driver", Kind::System) {}

bool PrinterEventLog::Report(WORD type, const OString& text, WORD category)
{
    const OString heading = m_printerName.IsEmpty() ? OString() : "Printer: " + m_printerName + "\r\n";
    return OEventLog::Report(type, heading + text, category);
}
