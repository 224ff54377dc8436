// The event log and its message library.
#include "services/event_log.h"

#include "common/registry_key.h"
#include "services/event_watch.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

namespace {

const RegistryKey kLogs(HKEY_LOCAL_MACHINE, LR"(SYSTEM\CurrentControlSet\Services\Eventlog)");

TEST(EventLog, RegistersItsSourceAtTheFirstReportAndNeverAgain)
{
    const RegistryKey source = kLogs / L"System" / L"Corvane Printer Driver";
    source.Delete();
    const EventWatch events;
    PrinterEventLog log;
    EXPECT_FALSE(source.Exists());

    EXPECT_TRUE(log.Report(EVENTLOG_ERROR_TYPE, "text", 0));
    EXPECT_EQ(source.Text(L"EventMessageFile"), L"C:\\windows\\system32\\cvevtmsg.dll");
    EXPECT_EQ(source.Text(L"CategoryMessageFile"), source.Text(L"EventMessageFile"));
    for (const wchar_t* name : {L"EventMessageFile", L"CategoryMessageFile"})
        EXPECT_EQ(source.Get(name)->Data.size(), (source.Text(name)->size() + 1) * sizeof(wchar_t)) << name;
    EXPECT_EQ(source.Number(L"TypesSupported"), 7u);
    EXPECT_EQ(source.Number(L"CategoryCount"), 2u);

    source.SetNumber(L"CategoryCount", 9);
    EXPECT_TRUE(PrinterEventLog().Register());
    EXPECT_EQ(source.Number(L"CategoryCount"), 9u);
    source.Delete();
}

TEST(EventLog, ReportsAlsoWhereItsSourceKeyMayNotBeCreated)
{
    const RegistryKey source = kLogs / L"Application" / L"Keyless Source";
    source.Delete();
    const EventWatch events;
    const auto refusal = REDIRECT_IMPORT(GetModuleHandleW(nullptr), RegCreateKeyExW,
                                         [](auto, auto...) -> LSTATUS { return ERROR_ACCESS_DENIED; });

    EXPECT_TRUE(OEventLog("Keyless Source", OEventLog::Kind::Application).Report(EVENTLOG_ERROR_TYPE, "text", 0));
    EXPECT_FALSE(source.Exists());
    ASSERT_EQ(events.Entries.size(), 1u);
    EXPECT_EQ(events.Entries[0].Text, "text");
}

TEST(EventLog, TriesAgainAfterTheSourceFailedToOpen)
{
    const EventWatch events;
    PrinterEventLog log;
    {
        const auto refusal = REDIRECT_IMPORT(GetModuleHandleW(nullptr), RegisterEventSourceW,
                                             [](auto, auto...) -> HANDLE { return nullptr; });
        EXPECT_FALSE(log.Report(EVENTLOG_ERROR_TYPE, "lost", 0));
    }
    EXPECT_TRUE(log.Report(EVENTLOG_ERROR_TYPE, "written", 0));
    ASSERT_EQ(events.Entries.size(), 1u);
    EXPECT_EQ(events.Entries[0].Text, "written");
}

TEST(EventLog, EachKindOfEntryHasItsIdentifierAndItsMessage)
{
    using enum OEventLog::Kind;
    const struct {
        OEventLog::Kind Kind;
        WORD Type;
        DWORD Id;
    } cases[] = {
        {Application, 4, 0x40000100}, {Application, 2, 0x80000200}, {Application, 1, 0xC0000300},
        {System, 4, 0x40FF0400},      {System, 2, 0x80FF0500},      {System, 16, 0xC0FF0600},
    };
    const UniqueModule messages(LoadLibraryW((PackageFolder() / "cvevtmsg.dll").c_str()));
    ASSERT_TRUE(messages);
    const EventWatch events;

    for (const auto& [kind, type, id] : cases) {
        ASSERT_TRUE(OEventLog("Test Source", kind).Report(type, "text", 2));
        const EventWatch::Entry& entry = events.Entries.back();
        EXPECT_EQ(std::tuple(entry.Type, entry.Category, entry.Id), std::tuple(type, 2, id));

        const wchar_t* insertion = entry.Text.WideStr();
        wchar_t shown[100]{};
        FormatMessageW(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_ARGUMENT_ARRAY, messages.Get(), id, 0, shown,
                       std::size(shown), reinterpret_cast<va_list*>(const_cast<wchar_t**>(&insertion)));
        EXPECT_EQ(OString(shown).Trimmed(), "text");
    }
}

}  // namespace
