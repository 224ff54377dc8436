// Real faults inside the shipped DLL, whose optimised code unwinds differently from that of the checked build.
#include "common/import_redirection.h"
#include "support/driver_test.h"
#include "support/stack_overflow.h"

#include <functional>
#include <thread>
#include <utility>

namespace {

volatile int g_zero = 0;

int RecurseForever(const volatile int* callersLocal = &g_zero)
{
    const volatile int local = *callersLocal;
    return local == 0 ? RecurseForever(&local) + local : 0;
}

class HandlerFrames : public DriverTest {
protected:
    HandlerFrames()
    {
        SetEnvironmentVariableW(L"TMP", ScratchFolder().c_str());
        m_driver.AddPrinter(kLabel1);
        m_printer = OpenInstalledPrinter(m_name);
    }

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
        EXPECT_EQ(GetLastError(), error);
        EXPECT_EQ(result, failure);

        const std::vector<std::wstring> entries = m_sideEffects.TakeEventLog();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_NE(entries[0].find(L"Caught in [" + frame + L"]"), std::wstring::npos) << ToUtf8(entries[0]);
    }

    // A lock that the failed call had kept would stop the other thread.
    void ExpectDriverStillAnswers()
    {
        std::thread([this] { EXPECT_GT(AskCapability(DC_PAPERS), 0); }).join();
    }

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
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        ExpectReport(test.Frame, test.Failure, ERROR_INVALID_ADDRESS, test.Call);
    }
    ExpectDriverStillAnswers();
}

TEST_F(HandlerFrames, SurviveOneStackOverflowAfterAnother)
{
    LeaveStackForOverflowHandling();
    bool overflow = false;
    const auto watch = REDIRECT_IMPORT(m_driver.Module(), RegOpenKeyExW, [&](auto original, auto... arguments) {
        return std::exchange(overflow, false) ? RecurseForever() : original(arguments...);
    });
    for (int round = 0; round < 2; ++round) {
        overflow = true;
        ExpectReport(L"_DrvDeviceCapabilities", -1, ERROR_STACK_OVERFLOW, [&] { return AskCapability(DC_PAPERS); });
    }
    ExpectDriverStillAnswers();
}

TEST_F(HandlerFrames, ShowADivisionByZeroUnderASheet)
{
    std::vector<std::string> shown;
    const auto boxes = REDIRECT_IMPORT(m_driver.Module(), MessageBoxA, [&](auto, HWND, LPCSTR body, LPCSTR, UINT) {
        shown.push_back(body);
        return IDOK;
    });
    bool divide = true;
    const auto watch = REDIRECT_IMPORT(m_driver.Module(), RegOpenKeyExW, [&](auto original, auto... arguments) {
        return std::exchange(divide, false) ? ERROR_ACCESS_DENIED / g_zero : original(arguments...);
    });

    DOCUMENTPROPERTYHEADER header{sizeof header, 0, m_printer.Get(), m_name.data()};
    PROPSHEETUI_INFO info{.Reason = PROPSHEETUI_REASON_INIT, .lParamInit = reinterpret_cast<LPARAM>(&header)};
    EXPECT_EQ(DRIVER_EXPORT(m_driver, DrvDocumentPropertySheets)(&info, 0), -1);

    EXPECT_EQ(shown,
              std::vector{"An unrecoverable error occurred, and execution cannot continue.\r\n\r\n"
                          "Error: Division by zero.\r\nCaught in [_DrvDocumentPropertySheets]\r\nMiniDump File: " +
                          (ScratchFolder() / "Corvane" / "cvcrash_0000.dmp").string() + "\r\n"});
}

}  // namespace
