// The DLL lives in other people's processes: what it takes while it is loaded, or while a sheet is open, it gives back.
#include "common/import_redirection.h"
#include "core/exports_test.h"

#include <filesystem>
#include <ostream>

namespace {

namespace fs = std::filesystem;

constexpr int kTimes = 100;
constexpr int kSheetEvery = 10;  // of the loads
constexpr wchar_t kBitmapControlClass[] = L"prtbitmap";

// What a process holds that a library could forget to give back.
struct ProcessResources {
    DWORD Handles = 0;
    DWORD GdiObjects = 0;
    DWORD UserObjects = 0;
    int Windows = 0;
    int TemporaryFiles = 0;

    bool operator==(const ProcessResources&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const ProcessResources& held)
{
    return stream << held.Handles << " handles, " << held.GdiObjects << " GDI and " << held.UserObjects
                  << " window objects, " << held.Windows << " windows, " << held.TemporaryFiles << " temporary files";
}

BOOL CALLBACK CountOwnWindow(HWND window, LPARAM count)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    *reinterpret_cast<int*>(count) += process == GetCurrentProcessId() ? 1 : 0;
    return TRUE;
}

ProcessResources HeldNow()
{
    ProcessResources held;
    GetProcessHandleCount(GetCurrentProcess(), &held.Handles);
    held.GdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    held.UserObjects = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    EnumWindows(CountOwnWindow, reinterpret_cast<LPARAM>(&held.Windows));
    held.TemporaryFiles = static_cast<int>(std::distance(fs::directory_iterator(fs::temp_directory_path()), {}));
    return held;
}

// Counts the window hooks that a module has set and not yet removed.
class HookCount {
public:
    explicit HookCount(HMODULE module)
    {
        m_redirections.push_back(REDIRECT_IMPORT(module, SetWindowsHookExW, [this](auto original, auto... arguments) {
            const HHOOK hook = original(arguments...);
            m_set += hook ? 1 : 0;
            return hook;
        }));
        m_redirections.push_back(REDIRECT_IMPORT(module, UnhookWindowsHookEx, [this](auto original, HHOOK hook) {
            const BOOL removed = original(hook);
            m_set -= removed ? 1 : 0;
            return removed;
        }));
    }
    HookCount(const HookCount&) = delete;
    HookCount& operator=(const HookCount&) = delete;
    // The redirections end in the reverse order of their start.
    ~HookCount()
    {
        while (!m_redirections.empty())
            m_redirections.pop_back();
    }

    [[nodiscard]] int Outstanding() const { return m_set; }

private:
    int m_set = 0;
    std::vector<std::shared_ptr<void>> m_redirections;
};

void CancelSheet(const std::function<void()>& show)
{
    UiSession ui(show);
    ui.WaitForDialog().Click(IDCANCEL);
    ui.Join();
}

class Leftovers : public testing::Test, protected TestInstallation {
protected:
    // The spooler would keep a configuration library that it had loaded itself, so the printer's is another.
    Leftovers()
    {
        InstallPrinter(kLabel1, kBlankDriverLibrary);
        std::wstring name = kLabel1.Name;
        EXPECT_TRUE(DRIVER_EXPORT(LoadedDriver(), DrvPrinterEvent)(name.data(), PRINTER_EVENT_INITIALIZE,
                                                                   PRINTER_EVENT_FLAG_NO_UI, 0));
        EXPECT_FALSE(GetModuleHandleW(kDriverLibrary)) << "the library was never given back";
    }

    // Loads the library, asks what applications ask, maybe shows the printer's properties, and unloads it again.
    static void UseOnce(bool showProperties)
    {
        HMODULE formerModule = nullptr;
        {
            const LoadedDriver driver;
            const HookCount hooks(driver.Module());
            formerModule = driver.Module();
            std::wstring name = kLabel1.Name;
            const UniquePrinter printer = OpenInstalledPrinter(name);
            std::string devMode(kCompleteDevModeSize, '\0');
            DOCUMENTPROPERTYHEADER header{sizeof header, 0, printer.Get(), name.data(), nullptr, DevModeIn(devMode)};
            header.cbOut = kCompleteDevModeSize;
            header.fMode = DM_OUT_BUFFER;
            EXPECT_EQ(DRIVER_EXPORT(driver, DrvDocumentPropertySheets)(nullptr, reinterpret_cast<LPARAM>(&header)),
                      IDOK);
            EXPECT_GT(
                DRIVER_EXPORT(driver, DrvDeviceCapabilities)(printer.Get(), name.data(), DC_PAPERS, nullptr, nullptr),
                0);
            if (showProperties)
                CancelSheet([&] { driver.ShowProperties(name); });
            EXPECT_EQ(hooks.Outstanding(), 0);
        }
        EXPECT_FALSE(GetModuleHandleW(kDriverLibrary)) << "the library stayed loaded";
        WNDCLASSEXW windowClass{.cbSize = sizeof windowClass};
        EXPECT_FALSE(GetClassInfoExW(formerModule, kBitmapControlClass, &windowClass)) << "its window class stayed";
    }
};

TEST_F(Leftovers, AHundredLoadsAndUnloadsOfTheLibraryLeaveNothingBehind)
{
    UseOnce(true);
    const ProcessResources afterFirst = HeldNow();
    for (int time = 1; time < kTimes; ++time)
        UseOnce(time % kSheetEvery == 0);
    EXPECT_EQ(HeldNow(), afterFirst);
}

TEST_F(Leftovers, AHundredSheetsLeaveNothingBehind)
{
    const LoadedDriver driver;
    const HookCount hooks(driver.Module());
    const auto showBoth = [&](int time) {
        if (time % 2)
            CancelSheet([] { LoadedDriver::ShowPreferences(kLabel1.Name); });
        else
            CancelSheet([&] { driver.ShowProperties(kLabel1.Name); });
    };
    showBoth(0);
    showBoth(1);
    const ProcessResources afterFirst = HeldNow();
    for (int time = 2; time < kTimes; ++time)
        showBoth(time);
    EXPECT_EQ(HeldNow(), afterFirst);
    EXPECT_EQ(hooks.Outstanding(), 0);
}

}  // namespace
