// Handler frames, their reports and crash dumps.
#include "services/exception_handler.h"

#include "common/registry_key.h"
#include "common/text.h"
#include "foundation/raise_error.h"
#include "foundation/string_array.h"
#include "services/event_watch.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr int kFailure = -7;

OString SystemText(DWORD code)
{
    char text[1024]{};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code, 0, text, sizeof text, nullptr);
    return OString(text).Trimmed();
}

int ReadUnmappedMemory()
{
    return *static_cast<const volatile int*>(VirtualAlloc(nullptr, 1, MEM_RESERVE, PAGE_NOACCESS));
}

class Frame : public testing::Test {
protected:
    void SetUp() override { SetEnvironmentVariableW(L"TMP", ScratchFolder().c_str()); }

    // The one entry that a failing body leaves in the event log, and the last error.
    std::pair<OString, DWORD> ReportOf(const std::function<void()>& body)
    {
        events.Entries.clear();
        const int result = RunGuarded("_Entry", kReportWithoutUi, kFailure, [&] {
            body();
            return 0;
        });
        const DWORD lastError = GetLastError();
        EXPECT_EQ(result, kFailure);
        EXPECT_EQ(events.Entries.size(), 1u);
        return {events.Entries.empty() ? OString() : events.Entries[0].Text, lastError};
    }

    static std::filesystem::path DumpFile(const char* name) { return ScratchFolder() / "Corvane" / name; }

    EventWatch events;
};

TEST_F(Frame, ReturnsTheResultAndLastErrorOfABodyThatEnds)
{
    const int result = RunGuarded("_Entry", kReportWithoutUi, kFailure, [] {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 5;
    });
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INSUFFICIENT_BUFFER});
    EXPECT_EQ(result, 5);
    EXPECT_TRUE(events.Entries.empty());
}

TEST_F(Frame, SurvivesAnAccessViolationAndNumbersItsDumps)
{
    for (const char* name : {"cvcrash_0000.dmp", "cvcrash_0001.dmp"}) {
        bool destroyed = false;
        const int result = RunGuarded("_DrvPrinterEvent", 9, kFailure, [&](PrinterEventLog& log) {
            log.SetPrinterName("Label 1");
            const ScopeExit destructor([&] { destroyed = true; });
            return ReadUnmappedMemory();
        });

        EXPECT_EQ(GetLastError(), 487u);
        EXPECT_EQ(result, kFailure);
        EXPECT_TRUE(destroyed);
        EXPECT_TRUE(ReadBytes(DumpFile(name)).starts_with("MDMP"));
        ASSERT_FALSE(events.Entries.empty());
        EXPECT_EQ(events.Entries.back().Id, 0xC0FF0600);
        EXPECT_EQ(events.Entries.back().Text,
                  "Printer: Label 1\r\nError: " + SystemText(487) +
                      "\r\nCaught in [_DrvPrinterEvent]\r\nMiniDump File: " + DumpFile(name).wstring() + "\r\n");
    }
}

TEST_F(Frame, ReportsThrownExceptionsWithoutADump)
{
    const struct {
        std::function<void()> Body;
        OString Message;
        DWORD LastError;
    } cases[] = {
        {[] { throw OException(5, " refused\r\n"); }, "refused", 5},
        {[] { throw OException(0); }, SystemText(1359), 1359},
        {[] { throw std::bad_alloc(); }, SystemText(14), 14},
        {[] { throw std::runtime_error("bad pattern"); }, "bad pattern", 1359},
    };
    for (const auto& [body, message, lastError] : cases)
        EXPECT_EQ(ReportOf(body), std::pair("Error: " + message + "\r\nCaught in [_Entry]\r\n", lastError));
    EXPECT_FALSE(std::filesystem::exists(DumpFile("")));
}

TEST_F(Frame, LetsForeignExceptionsPass)
{
    EXPECT_THROW((void)RunGuarded("_Entry", kReportWithoutUi, kFailure, []() -> int { throw 1; }), int);
    EXPECT_TRUE(events.Entries.empty());
}

TEST_F(Frame, NamesTheLocationOfARaisedErrorAndAFailedDump)
{
    WriteBytes(ScratchFolder() / "Corvane", "a file in the folder's place");
    const auto [text, lastError] = ReportOf([] { RaiseLocatedError(1359, 42, "Load", "loader"); });

    EXPECT_EQ(text, "Error: " + SystemText(1359) + "\r\nFunction: Load in loader (42)\r\nCaught in [_Entry]\r\n" +
                        "Attemped to generate minidump file but failed\r\n");
    EXPECT_EQ(lastError, 1359u);
}

TEST_F(Frame, ShowsOneMessageBoxUnderASheet)
{
    OStringArray shown;
    const auto watch =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), MessageBoxA, [&](auto, HWND, LPCSTR body, LPCSTR caption, UINT) {
            shown.Append({caption, body});
            return IDOK;
        });

    EXPECT_EQ(RunGuarded("prtpage::DlgProc", kReportInMessageBox, 0, []() -> int { throw OException(5, "No."); }), 0);

    EXPECT_EQ(shown, (OStringArray{"services_tests.exe Error",
                                   "An unrecoverable error occurred, and execution cannot continue.\r\n\r\n"
                                   "Error: No.\r\nCaught in [prtpage::DlgProc]\r\n"}));
    EXPECT_TRUE(events.Entries.empty());
}

TEST_F(Frame, LoadsNoDumpLibraryButTheDriversOwnOrTheSystems)
{
    OStringArray loaded;
    const auto watch = REDIRECT_IMPORT(GetModuleHandleW(nullptr), LoadLibraryW, [&](auto, LPCWSTR path) -> HMODULE {
        loaded.Add(path);
        return nullptr;
    });
    const OString ownCopy = (ProgramFolder() / "cvdbghelp.d64").wstring();
    const OString systemCopy = "C:\\windows\\system32\\dbghelp.dll";

    for (const OString& value : {OString("C:\\planted.dll"), OString(ownCopy).MakeUpper()}) {
        (RegistryKey::Machine() / L"Debug").SetText(L"dbghelp", value.WideStr());
        ReportOf(ReadUnmappedMemory);
    }
    RegistryKey::Machine().Delete();

    EXPECT_EQ(loaded, (OStringArray{systemCopy, ownCopy, systemCopy}));
}

TEST(StructuredExceptions, TranslateToTheirErrorAndText)
{
    const struct {
        DWORD Raised;
        int Code;
        const char* Text;
    } cases[] = {
        {0x80000002, 487},
        {0xC0000006, 487},
        {0xC000001D, 1359, "Illegal instruction."},
        {0xC000008D, 1359, "Floating point error."},
        {0xC0000093, 1359, "Floating point error."},
        {0xC0000094, 1359, "Division by zero."},
        {0xC0000095, 534},
        {0xC00000FD, 1001},
        {0xC000008C, 1287},
        {1359, 1287},
    };
    for (const auto& [raised, code, text] : cases) {
        // The argument is not the error-location record, and must not be read as one.
        const OException exception = TranslateStructuredException(
            {.Record{.ExceptionCode = raised, .NumberParameters = 1, .ExceptionInformation{8}}});
        EXPECT_EQ(exception.GetCode(), code) << raised;
        EXPECT_EQ(OString(exception.GetMessage()).Trimmed(), text ? text : SystemText(code)) << raised;
        EXPECT_EQ(exception.GetLine(), OException::kNoLine);
    }

    // The record's address is no located error in an exception that claims no arguments.
    OErrorLocation& location = GetErrorLocation();
    location = {.Line = 7, .Function = "Stale"};
    const OException unlocated = TranslateStructuredException(
        {.Record{.ExceptionCode = 1359, .ExceptionInformation{reinterpret_cast<ULONG_PTR>(&location)}}});
    EXPECT_EQ(std::tuple(unlocated.GetCode(), unlocated.GetLine(), unlocated.GetFunction()),
              std::tuple(1287, OException::kNoLine, std::string()));
}

}  // namespace
