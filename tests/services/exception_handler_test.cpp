// Handler frames, their reports and crash dumps.
#include "services/exception_handler.h"

#include "common/registry_key.h"
#include "common/text.h"
#include "foundation/raise_error.h"
#include "foundation/string_array.h"
#include "platform/handles.h"
#include "platform/security.h"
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

// Each entry of a descriptor's access list as "who=rights", and whether it is protected from inheritance.
std::string AccessListOf(PSECURITY_DESCRIPTOR descriptor)
{
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    ACL* list = nullptr;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!descriptor || !GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted) ||
        !GetSecurityDescriptorControl(descriptor, &control, &revision))
        return "none";
    std::string text = control & SE_DACL_PROTECTED ? "protected: " : "inherits: ";
    void* entry = nullptr;
    for (DWORD index = 0; list && GetAce(list, index, &entry); ++index) {
        auto& allowed = *static_cast<ACCESS_ALLOWED_ACE*>(entry);
        UniqueLocal<char*> who;
        ConvertSidToStringSidA(&allowed.SidStart, who.Put());
        const bool inherited = (allowed.Header.AceFlags & (OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE)) ==
                               (OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE);
        text += who.Get() + std::string(allowed.Mask == FILE_ALL_ACCESS && inherited ? "=full " : "=other ");
    }
    return text;
}

std::string ProcessUser()
{
    UniqueHandle token;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put());
    alignas(TOKEN_USER) char record[256];
    DWORD size = 0;
    GetTokenInformation(token.Get(), TokenUser, record, sizeof record, &size);
    UniqueLocal<char*> text;
    ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(record)->User.Sid, text.Put());
    return text.Get();
}

// Wine keeps no more of a file's access list than its Unix permissions show, so the list is read where it is given.
TEST_F(Frame, MakesItsDumpFolderForItsUserTheSystemAndTheAdministratorsOnly)
{
    std::vector<std::string> made;
    const auto watch = REDIRECT_IMPORT(
        GetModuleHandleW(nullptr), CreateDirectoryW, [&](auto original, LPCWSTR path, SECURITY_ATTRIBUTES* security) {
            made.push_back(ToUtf8(path) + ": " + AccessListOf(security ? security->lpSecurityDescriptor : nullptr));
            return original(path, security);
        });
    ReportOf(ReadUnmappedMemory);

    EXPECT_TRUE(ReadBytes(DumpFile("cvcrash_0000.dmp")).starts_with("MDMP"));
    EXPECT_EQ(made,
              std::vector<std::string>{ToUtf8((ScratchFolder() / "Corvane").wstring()) +
                                       ": protected: S-1-5-18=full S-1-5-32-544=full " + ProcessUser() + "=full "});
}

// Whoever made the folder, or what a link leads to, could read the process's memory in the dump.
TEST_F(Frame, WritesNoDumpIntoAFolderOfAnotherOwnerOrALink)
{
    const struct {
        const wchar_t* Owner;  // null: as the folder has it
        DWORD Attributes;
        bool Written;
    } cases[] = {
        {L"S-1-5-21-1-2-3-1001", 0, false},
        {L"S-1-1-0", 0, false},
        {nullptr, FILE_ATTRIBUTE_REPARSE_POINT, false},
        {L"S-1-5-18", 0, true},
        {L"S-1-5-32-544", 0, true},
        {nullptr, 0, true},
    };
    for (const auto& [ownerText, attributes, written] : cases) {
        std::filesystem::remove_all(ScratchFolder() / "Corvane");
        std::filesystem::create_directory(ScratchFolder() / "Corvane");
        UniqueLocal<PSID> owner;
        if (ownerText)
            ConvertStringSidToSidW(ownerText, owner.Put());
        const auto ownedBy = REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetSecurityInfo,
                                             [&](auto original, HANDLE object, SE_OBJECT_TYPE type,
                                                 SECURITY_INFORMATION wanted, PSID* folderOwner, auto... rest) {
                                                 const DWORD status =
                                                     original(object, type, wanted, folderOwner, rest...);
                                                 if (owner && folderOwner)
                                                     *folderOwner = owner.Get();
                                                 return status;
                                             });
        const auto withAttributes =
            REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetFileInformationByHandle,
                            [&](auto original, HANDLE file, BY_HANDLE_FILE_INFORMATION* information) {
                                const BOOL read = original(file, information);
                                information->dwFileAttributes |= attributes;
                                return read;
                            });

        const OString text = ReportOf(ReadUnmappedMemory).first;
        EXPECT_EQ(std::filesystem::exists(DumpFile("cvcrash_0000.dmp")), written) << ToUtf8(text.WideView());
        EXPECT_EQ(text.EndsWith("Attemped to generate minidump file but failed\r\n"), !written);
    }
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
