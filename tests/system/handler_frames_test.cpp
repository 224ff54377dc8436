// Real faults inside the shipped DLL, whose optimised code unwinds differently from that of the checked build.
#include "common/import_redirection.h"
#include "support/driver_test.h"
#include "support/stack_overflow.h"

#include <atomic>
#include <functional>
#include <set>
#include <thread>
#include <utility>

namespace {

// Volatile, so the compiler has to read it each time: it can neither work out the divisions by it
// beforehand nor see that the recursion has no end.
volatile int g_zero = 0;

// Each frame copies the zero from its caller's frame, so the recursion goes on until the stack
// runs out. Passing the address of `local` and adding it after the call keep the compiler from
// turning the recursion into a loop.
int RecurseForever(const volatile int* callersLocal = &g_zero)
{
    const volatile int local = *callersLocal;
    return local == 0 ? RecurseForever(&local) + local : 0;
}

// Provokes faults inside the driver's exports, either through pointers to unmapped memory or
// through redirected imports that fail in the middle of a call. The tests then look at what the
// host gets to see: return value, last error, event log entry, error box and dump file.
class HandlerFrames : public DriverTest {
protected:
    HandlerFrames()
    {
        // The driver writes its dumps below this folder, so Dump() can name them and a new test
        // starts counting at 0000.
        SetEnvironmentVariableW(L"TMP", ScratchFolder().c_str());
        m_driver.AddPrinter(kLabel1);
        m_printer = OpenInstalledPrinter(m_name);
    }

    // Reserves address space without committing memory, so any read or write there faults. The
    // range is never released, so nothing else can come to lie at that address during the test.
    template <typename T = void>
    static T* Unmapped()
    {
        return static_cast<T*>(VirtualAlloc(nullptr, 1, MEM_RESERVE, PAGE_NOACCESS));
    }

    LONG AskCapability(WORD capability, void* output = nullptr, DEVMODEW* devMode = nullptr)
    {
        return DRIVER_EXPORT(m_driver, DrvDeviceCapabilities)(m_printer.Get(), m_name.data(), capability, output,
                                                              devMode);
    }

    LONG StartDocument(void* input)
    {
        // For this event the input is a pointer to a pointer, hence the size of a pointer.
        return DRIVER_EXPORT(m_driver, DrvDocumentEvent)(m_printer.Get(), kDC, DOCUMENTEVENT_STARTDOCPRE, sizeof input,
                                                         input, 0, nullptr);
    }

    // Without a property sheet, as the null first argument says, the export merges `in` and writes
    // the result to `out`. Either may be a bad pointer.
    LONG AskForDevMode(DEVMODEW* in, DEVMODEW* out)
    {
        DOCUMENTPROPERTYHEADER header{sizeof header, 0, m_printer.Get(), m_name.data(), in, out};
        header.fMode = DM_IN_BUFFER | DM_OUT_BUFFER;
        return DRIVER_EXPORT(m_driver, DrvDocumentPropertySheets)(nullptr, reinterpret_cast<LPARAM>(&header));
    }

    // The call fails with the error, and leaves one entry in the event log that names the frame.
    void ExpectReport(const std::wstring& frame, LONG failure, DWORD error, const std::function<LONG()>& call)
    {
        // Dumps are slow to write; a file in their folder's place prevents them.
        WriteBytes(ScratchFolder() / "Corvane", "");
        const LONG result = call();
        // Read before anything else can change the thread's last error.
        EXPECT_EQ(GetLastError(), error);
        EXPECT_EQ(result, failure);

        // Takes the entries out of the log, so repeated calls in one test each find just their
        // own.
        const std::vector<std::wstring> entries = m_sideEffects.TakeEventLog();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_NE(entries[0].find(L"Caught in [" + frame + L"]"), std::wstring::npos) << ToUtf8(entries[0]);
    }

    // A lock that the failed call had kept would stop the other thread.
    void ExpectDriverStillAnswers()
    {
        // A critical section lets its owner enter again, so only a different thread notices one
        // that was left locked. In that case join would not return.
        std::thread([this] { EXPECT_GT(AskCapability(DC_PAPERS), 0); }).join();
    }

    // Error boxes are captioned with the name of the program that failed.
    static std::wstring ErrorCaption()
    {
        wchar_t program[MAX_PATH]{};
        GetModuleFileNameW(nullptr, program, MAX_PATH);
        return std::filesystem::path(program).filename().wstring() + L" Error";
    }

    // As a report quotes it.
    static std::wstring SystemText(DWORD code)
    {
        wchar_t text[1024]{};
        std::wstring message(
            text, FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code, 0, text, std::size(text), nullptr));
        // System messages end in a line break: "abc.\r\n" has its last other character at 3 and is
        // cut at 4. A text without any other character becomes empty, as npos + 1 is 0.
        return message.erase(message.find_last_not_of(L"\r\n") + 1);
    }

    // An empty name gives the dump folder itself.
    static std::filesystem::path Dump(const char* name) { return ScratchFolder() / "Corvane" / name; }

    // No real device context, just a value that is not null.
    static inline const HDC kDC = reinterpret_cast<HDC>(0x1234);
    std::wstring m_name = kLabel1.Name;
    UniquePrinter m_printer;
};

TEST_F(HandlerFrames, SurviveBadPointersFromTheHost)
{
    std::string devMode = LoadedDriver::DefaultDevMode(m_name);
    const auto good = reinterpret_cast<DEVMODEW*>(devMode.data());
    const auto bad = Unmapped<DEVMODEW>();
    LONG size = static_cast<LONG>(devMode.size());
    const auto convert = DRIVER_EXPORT(m_driver, DrvConvertDevMode);
    const auto sendFile = m_driver.Export<void(void*, const wchar_t*)>("QAV_Printer_SendFile");
    const auto import = m_driver.Export<void(void*, const wchar_t*, uint32_t)>("QAV_Settings_Import");
    void* const automation = m_driver.Export<void*(HANDLE)>("QAV_Printer_Open")(m_printer.Get());
    ASSERT_NE(automation, nullptr);

    // Each case passes one unmapped pointer. `Frame` is the name that the report must give, and
    // `Failure` the value that the export must return.
    const struct {
        const wchar_t* Frame;
        LONG Failure;
        std::function<LONG()> Call;
    } cases[] = {
        {L"_DrvDeviceCapabilities", -1, [&] { return AskCapability(DC_PAPERS, Unmapped()); }},
        {L"_DrvDeviceCapabilities", -1, [&] { return AskCapability(DC_PAPERNAMES, Unmapped()); }},
        {L"_DrvDeviceCapabilities", -1, [&] { return AskCapability(DC_ENUMRESOLUTIONS, Unmapped()); }},
        {L"_DrvDeviceCapabilities", -1, [&] { return AskCapability(DC_SIZE, nullptr, bad); }},
        {L"_DrvDocumentPropertySheets", -1, [&] { return AskForDevMode(bad, good); }},
        {L"_DrvDocumentPropertySheets", -1, [&] { return AskForDevMode(good, bad); }},
        {L"_DrvConvertDevMode", FALSE, [&] { return convert(Unmapped<wchar_t>(), good, good, &size, CDM_CONVERT); }},
        {L"_DrvConvertDevMode", FALSE, [&] { return convert(m_name.data(), good, bad, &size, CDM_CONVERT351); }},
        {L"_DrvConvertDevMode", FALSE, [&] { return convert(m_name.data(), good, bad, &size, CDM_DRIVER_DEFAULT); }},
        {L"_DrvUpgradePrinter", FALSE, [&] { return DRIVER_EXPORT(m_driver, DrvUpgradePrinter)(1, Unmapped<BYTE>()); }},
        {L"_DrvPrinterEvent", FALSE,
         [&] {
             return DRIVER_EXPORT(m_driver, DrvPrinterEvent)(Unmapped<wchar_t>(), PRINTER_EVENT_INITIALIZE,
                                                             PRINTER_EVENT_FLAG_NO_UI, 0);
         }},
        {L"_DrvDocumentEvent", -1, [&] { return StartDocument(Unmapped()); }},
        // The automation library knows nothing of our exceptions, so its calls report like the others.
        {L"QAV_Printer_SendFile", 0,
         [&] {
             sendFile(automation, Unmapped<wchar_t>());
             // The export returns nothing, so this only satisfies the table; the last error and
             // the log entry carry the result.
             return 0L;
         }},
        {L"QAV_Settings_Import", 0,
         [&] {
             import(automation, Unmapped<wchar_t>(), ~0u);
             return 0L;
         }},
    };
    for (const auto& test : cases) {
        // The distance from the start of the table is the case's index, which a failure message
        // then shows.
        SCOPED_TRACE(&test - cases);
        ExpectReport(test.Frame, test.Failure, ERROR_INVALID_ADDRESS, test.Call);
    }
    // Comes after the loop, because two of the cases still use this handle.
    m_driver.Export<void(void*)>("QAV_Printer_Close")(automation);
    ExpectDriverStillAnswers();
}

TEST_F(HandlerFrames, SurviveOneStackOverflowAfterAnother)
{
    // The stack guarantee belongs to a thread, so this has to run on the one that will overflow.
    LeaveStackForOverflowHandling();
    bool overflow = false;
    // Overflows at the first registry key that the driver opens, deep inside the call. The flag is
    // cleared before the recursion starts, so keys opened while the fault is reported reach the
    // real function.
    const auto watch = REDIRECT_IMPORT(m_driver.Module(), RegOpenKeyExW, [&](auto original, auto... arguments) {
        return std::exchange(overflow, false) ? RecurseForever() : original(arguments...);
    });
    // The second round needs the guard page that the first overflow used up. If it were not set
    // anew, the next overflow would end the process instead of being reported.
    for (int round = 0; round < 2; ++round) {
        overflow = true;
        ExpectReport(L"_DrvDeviceCapabilities", -1, ERROR_STACK_OVERFLOW, [&] { return AskCapability(DC_PAPERS); });
    }
    ExpectDriverStillAnswers();
}

TEST_F(HandlerFrames, ShowFaultsUnderASheetInAnErrorBoxOfTheProgram)
{
    std::vector<std::tuple<std::string, std::string, UINT>> shown;
    // Records each box and answers OK at once, so the test never waits for a person.
    const auto boxes =
        REDIRECT_IMPORT(m_driver.Module(), MessageBoxA, [&](auto, HWND owner, LPCSTR body, LPCSTR caption, UINT style) {
            EXPECT_EQ(owner, nullptr);
            shown.emplace_back(caption, body, style);
            return IDOK;
        });
    bool divide = true;
    // The first key opened divides by zero, and later ones behave as usual. The divisor is read at
    // run time, so the processor raises a real fault.
    const auto watch = REDIRECT_IMPORT(m_driver.Module(), RegOpenKeyExW, [&](auto original, auto... arguments) {
        return std::exchange(divide, false) ? ERROR_ACCESS_DENIED / g_zero : original(arguments...);
    });

    DOCUMENTPROPERTYHEADER header{sizeof header, 0, m_printer.Get(), m_name.data()};
    // Opening a sheet starts with this reason and the header as its parameter. The header names
    // the printer, so the call gets as far as the registry before it faults.
    PROPSHEETUI_INFO info{.Reason = PROPSHEETUI_REASON_INIT, .lParamInit = reinterpret_cast<LPARAM>(&header)};
    EXPECT_EQ(DRIVER_EXPORT(m_driver, DrvDocumentPropertySheets)(&info, 0), -1);
    // Here the sheet's own data is unmapped, so the box shows the system's text for a bad address
    // instead of a division by zero.
    EXPECT_EQ(DRIVER_EXPORT(m_driver, DrvDevicePropertySheets)(Unmapped<PROPSHEETUI_INFO>(), 0), -1);

    const std::string caption = ToUtf8(ErrorCaption());
    const std::string heading = "An unrecoverable error occurred, and execution cannot continue.\r\n\r\nError: ";
    const std::string message = ToUtf8(SystemText(ERROR_INVALID_ADDRESS));
    // Compares order as well as content: the second fault takes the next free dump number, 0001.
    EXPECT_EQ(shown, (std::vector<std::tuple<std::string, std::string, UINT>>{
                         {caption,
                          heading + "Division by zero.\r\nCaught in [_DrvDocumentPropertySheets]\r\nMiniDump File: " +
                              Dump("cvcrash_0000.dmp").string() + "\r\n",
                          MB_ICONHAND},
                         {caption,
                          heading + message + "\r\nCaught in [_DrvDevicePropertySheets]\r\nMiniDump File: " +
                              Dump("cvcrash_0001.dmp").string() + "\r\n",
                          MB_ICONHAND},
                     }));
}

TEST_F(HandlerFrames, LogAFaultAsAnErrorOfTheDriversSourceInADumpOfItsOwn)
{
    std::filesystem::create_directories(Dump(""));
    // Takes up the first number, so the two faults below must move on to 0001 and 0002 and leave
    // this file alone.
    WriteBytes(Dump("cvcrash_0000.dmp"), "earlier");
    std::vector<std::wstring> sources;
    const auto registration =
        REDIRECT_IMPORT(m_driver.Module(), RegisterEventSourceW, [&](auto original, LPCWSTR server, LPCWSTR source) {
            sources.push_back(source);
            // Passes the call on, so the entry still reaches the log that is read below.
            return original(server, source);
        });
    std::vector<std::tuple<WORD, WORD, DWORD>> kinds;
    const auto entries =
        REDIRECT_IMPORT(m_driver.Module(), ReportEventW,
                        [&](auto original, HANDLE log, WORD type, WORD category, DWORD id, auto... rest) {
                            kinds.emplace_back(type, category, id);
                            return original(log, type, category, id, rest...);
                        });
    const std::wstring message = SystemText(ERROR_INVALID_ADDRESS);

    for (const char* name : {"cvcrash_0001.dmp", "cvcrash_0002.dmp"}) {
        EXPECT_EQ(StartDocument(Unmapped()), -1);
        EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_ADDRESS});
        EXPECT_EQ(m_sideEffects.TakeEventLog(), std::vector{L"Printer: Label 1\r\nError: " + message +
                                                            L"\r\nCaught in [_DrvDocumentEvent]\r\nMiniDump File: " +
                                                            Dump(name).wstring() + L"\r\n"});
        EXPECT_TRUE(ReadBytes(Dump(name)).starts_with("MDMP"));
    }
    EXPECT_EQ(ReadBytes(Dump("cvcrash_0000.dmp")), "earlier");
    // Two equal entries, one for each fault, since the source is registered anew for every report.
    EXPECT_EQ(sources, std::vector<std::wstring>(2, L"Corvane Printer Driver"));
    EXPECT_EQ(kinds, (std::vector<std::tuple<WORD, WORD, DWORD>>(2, {EVENTLOG_ERROR_TYPE, 0, 0xC0FF0600})));
}

TEST_F(HandlerFrames, ShowAFaultInAPageAndKeepItsSheetOpen)
{
    constexpr int kLandscapeButton = 356;
    constexpr int kApplyButton = 0x3021;
    UiSession ui = OpenPreferences();
    const OpenDialog sheet = ui.WaitForDialog();
    sheet.Click(kLandscapeButton);
    // Atomic, because the sheet runs on another thread than the test. The other tests call the
    // driver on their own thread and do with a plain bool.
    std::atomic<bool> divide = true;
    // Set up once the sheet is open, so the fault waits for the first value that Apply saves.
    const auto watch = REDIRECT_IMPORT(m_driver.Module(), RegSetValueExW, [&](auto original, auto... arguments) {
        return divide.exchange(false) ? ERROR_ACCESS_DENIED / g_zero : original(arguments...);
    });
    sheet.Click(kApplyButton);

    const OpenDialog box = ui.WaitForMessageBox();
    const std::wstring report = box.Message();
    // Stops before the path of the dump, which this test leaves open.
    EXPECT_NE(report.find(L"Error: Division by zero.\r\nCaught in [prtpage::DlgProc]\r\nMiniDump File: "),
              std::wstring::npos)
        << ToUtf8(report);
    EXPECT_EQ(box.Title(), ErrorCaption());
    box.Click(IDOK);
    EXPECT_TRUE(sheet.IsOpen());
    // The fault is used up by now, so this time the choice can be saved and the sheet closes.
    sheet.Click(IDOK);
    ui.Join();
}

TEST_F(HandlerFrames, AFaultWhileInstallingFailsOnlyThatEvent)
{
    const auto initialise = [&] {
        return DRIVER_EXPORT(m_driver, DrvPrinterEvent)(m_name.data(), PRINTER_EVENT_INITIALIZE,
                                                        PRINTER_EVENT_FLAG_NO_UI, 0);
    };
    bool divide = true;
    const auto watch = REDIRECT_IMPORT(m_driver.Module(), RegSetValueExW, [&](auto original, auto... arguments) {
        return std::exchange(divide, false) ? ERROR_ACCESS_DENIED / g_zero : original(arguments...);
    });
    // A plain file where the dump folder belongs makes writing the dump fail, which the report
    // then says in place of a path.
    WriteBytes(ScratchFolder() / "Corvane", "");

    EXPECT_EQ(initialise(), FALSE);
    // A division by zero has this error code, unlike the bad pointers, which give
    // ERROR_INVALID_ADDRESS.
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INTERNAL_ERROR});
    EXPECT_EQ(m_sideEffects.TakeEventLog(),
              std::vector<std::wstring>{L"Printer: Label 1\r\nError: Division by zero.\r\nCaught in [_DrvPrinterEvent]"
                                        L"\r\nAttemped to generate minidump file but failed\r\n"});
    // The same event succeeds at once when nothing faults, so the failed one left nothing behind
    // that blocks it.
    EXPECT_EQ(initialise(), TRUE);
}

TEST_F(HandlerFrames, ReportRunningOutOfMemoryWithoutADump)
{
    int allocations = 50;
    // Counts down from 50, so the fiftieth allocation fails; the count is negative after that and
    // later ones succeed, among them those for the report.
    const auto watch = REDIRECT_IMPORT(m_driver.Module(), malloc, [&](auto original, size_t size) {
        return --allocations == 0 ? nullptr : original(size);
    });

    EXPECT_EQ(AskCapability(DC_PAPERS), -1);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_OUTOFMEMORY});
    // Zero or more would mean that the driver made no allocation after the failed one, or never
    // got that far.
    EXPECT_LT(allocations, 0);
    const std::wstring message = SystemText(ERROR_OUTOFMEMORY);
    const std::vector<std::wstring> entries = m_sideEffects.TakeEventLog();
    ASSERT_EQ(entries.size(), 1u);
    // The text has to end right after the frame's name, so no line about a dump may follow.
    EXPECT_TRUE(entries[0].ends_with(L"Error: " + message + L"\r\nCaught in [_DrvDeviceCapabilities]\r\n"))
        << ToUtf8(entries[0]);
    // Not even the folder for dumps may have been made.
    EXPECT_FALSE(std::filesystem::exists(Dump("")));
}

TEST_F(HandlerFrames, ThreadsFailingAtOnceEachLeaveADumpOfTheirOwn)
{
    constexpr int kThreads = 3;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([this] {
            EXPECT_EQ(AskCapability(DC_PAPERS, Unmapped()), -1);
            // Windows keeps the last error per thread, so each thread has to check its own.
            EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_ADDRESS});
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    // A set, since the threads finish in any order. Two that shared a dump would leave fewer than
    // three names.
    std::set<std::wstring> dumps;
    // "MiniDump File: " has 15 characters; what follows is the path with its closing line break,
    // which the expected names therefore include.
    for (const std::wstring& entry : m_sideEffects.TakeEventLog())
        dumps.insert(entry.substr(entry.find(L"MiniDump File: ") + 15));
    EXPECT_EQ(dumps, (std::set<std::wstring>{Dump("cvcrash_0000.dmp").wstring() + L"\r\n",
                                             Dump("cvcrash_0001.dmp").wstring() + L"\r\n",
                                             Dump("cvcrash_0002.dmp").wstring() + L"\r\n"}));
}

}  // namespace
