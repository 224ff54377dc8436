// The exported property-sheet functions, and the hook into the system's General page.
#include "core/exports_test.h"

#include "common/import_redirection.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr int kLandscapeButton = 356;

class SheetExports : public ExportsTest {
protected:
    // Opens a document sheet over the default device mode with five copies, and closes it with the result.
    void RunDocumentSheet(DWORD mode, DEVMODEW* output, LONG_PTR result)
    {
        DevModeIn(m_input)->dmCopies = 5;
        DOCUMENTPROPERTYHEADER header{
            .pszPrinterName = m_name.data(), .pdmIn = DevModeIn(m_input), .pdmOut = output, .fMode = mode | DM_MODIFY};
        RecordingSheet sheet(&header);
        ASSERT_EQ(sheet.Ask(m_document, PROPSHEETUI_REASON_INIT), 1);
        SETRESULT_INFO outcome{.Result = result};
        EXPECT_EQ(sheet.Ask(m_document, PROPSHEETUI_REASON_SET_RESULT, &outcome), 1);
        EXPECT_EQ(sheet.Info.Result, static_cast<ULONG_PTR>(result));
        EXPECT_EQ(sheet.Ask(m_document, PROPSHEETUI_REASON_DESTROY), 1);
    }

    PFNPROPSHEETUI m_document = DRIVER_EXPORT(m_driver, DrvDocumentPropertySheets);
    PFNPROPSHEETUI m_device = DRIVER_EXPORT(m_driver, DrvDevicePropertySheets);
    std::string m_input = LoadedDriver::DefaultDevMode(kLabel1.Name);
};

TEST_F(SheetExports, ShowTheFontsPageOnlyForAModelWithFontsOfItsOwn)
{
    m_driver.AddPrinter(kLabel2);
    for (const auto& [printer, titles] : {std::pair{kLabel1, std::vector<std::wstring>{L"Fonts", L"Tools", L"About"}},
                                          {kLabel2, {L"Tools", L"About"}}}) {
        UiSession ui = OpenProperties(printer);
        EXPECT_EQ(ui.WaitForDialog().PageTitles(), titles);
    }
}

TEST_F(SheetExports, TakeWhatTheUsersLanguageLacksFromEnglishAndLeaveNoCopiesOfItsLibraries)
{
    const auto countCopies = [] {
        const std::filesystem::directory_iterator folder(std::filesystem::temp_directory_path());
        return std::count_if(begin(folder), end(folder),
                             [](const auto& file) { return file.path().filename().wstring().starts_with(L"cv#"); });
    };
    (RegistryKey::User() / L"Printers\\Label 1\\Settings").SetText(L"Language", L"deu");
    const auto copiesBefore = countCopies();
    {
        UiSession ui = OpenProperties();
        const OpenDialog sheet = ui.WaitForDialog();
        EXPECT_EQ(sheet.PageTitles(), (std::vector<std::wstring>{L"Fonts", L"Tools", L"About"}));
        EXPECT_GT(countCopies(), copiesBefore);
        sheet.Click(IDCANCEL);
        ui.Join();
    }
    EXPECT_EQ(countCopies(), copiesBefore);
}

TEST_F(SheetExports, ShowOnlyTheCachePagesOnceTheDriverAsksForThem)
{
    Data().SetNumber(L"QL Message", 4);
    for (const std::vector<std::wstring>& titles :
         {std::vector<std::wstring>{L"Cache Settings", L"Cache Contents", L"About"}, {L"Fonts", L"Tools", L"About"}}) {
        UiSession ui = OpenProperties();
        EXPECT_EQ(ui.WaitForDialog().PageTitles(), titles);
    }
}

TEST_F(SheetExports, EveryPrinterShowsItsPagesInTheirOrder)
{
    using Titles = std::vector<std::wstring>;
    const Titles document = {L"Page Setup", L"Graphics", L"Stock", L"Options", L"About"};
    const Titles device = {L"Fonts", L"Tools", L"About"};
    const Titles cache = {L"Cache Settings", L"Cache Contents", L"About"};
    m_driver.AddPrinter(kLabel2);
    m_driver.AddPrinter(kLabel3);
    m_driver.AddPrinter(kServersLabel);
    RestrictUser(kLabel3);
    // The cache pages follow the family's cache limit, which every model has.
    const std::tuple<const PrinterSetup&, DWORD, Titles> cases[] = {
        {kLabel2, 4, cache}, {kLabel3, 0, device}, {kLabel3, 4, cache}, {kServersLabel, 0, device}};
    for (const auto& [printer, message, titles] : cases) {
        RegistryKey::PrinterData(printer.Name).SetNumber(L"QL Message", message);
        EXPECT_EQ(OpenProperties(printer).WaitForDialog().PageTitles(), titles) << ToUtf8(printer.Name);
        EXPECT_EQ(OpenPreferences(printer).WaitForDialog().PageTitles(), document) << ToUtf8(printer.Name);
    }
}

TEST_F(SheetExports, EditTheSharedDefaultsInTheShellWithoutBeingAskedTo)
{
    Settings().SetFlag(L"Share Settings Between Users", true);
    const auto defaultAfterOk = [&] {
        UiSession ui = OpenPreferences();
        const OpenDialog sheet = ui.WaitForDialog();
        sheet.Click(kLandscapeButton);
        sheet.Click(IDOK);
        ui.Join();
        return RecordFrom<DEVMODEW>(LoadedDriver::DefaultDevMode(m_name)).dmOrientation;
    };
    EXPECT_EQ(defaultAfterOk(), DMORIENT_PORTRAIT);

    const auto shell = REDIRECT_IMPORT(
        m_driver.Module(), GetModuleFileNameW, [](auto original, HMODULE module, wchar_t* path, DWORD size) -> DWORD {
            return module ? original(module, path, size) : wcslen(wcscpy(path, L"C:\\windows\\Explorer.EXE"));
        });
    EXPECT_EQ(defaultAfterOk(), DMORIENT_LANDSCAPE);
}

TEST_F(SheetExports, ReturnTheDeviceModeAsTheModeAsks)
{
    for (const LONG_PTR result : {CPSUI_OK, CPSUI_CANCEL}) {
        std::string output(kCompleteDevModeSize, '\0');
        RunDocumentSheet(0, DevModeIn(output), result);
        EXPECT_EQ(DevModeIn(output)->dmSize, 0);
        RunDocumentSheet(DM_COPY, DevModeIn(output), result);
        EXPECT_EQ(DevModeIn(output)->dmCopies, 5);
    }
    RunDocumentSheet(DM_UPDATE | DM_COPY, nullptr, CPSUI_CANCEL);
    EXPECT_EQ(DescribePrinter(m_name).DevMode.dmCopies, 1);
    RunDocumentSheet(DM_UPDATE | DM_COPY, nullptr, CPSUI_OK);
    EXPECT_EQ(DescribePrinter(m_name).DevMode.dmCopies, 5);
}

TEST_F(SheetExports, StayInsideACallersShorterDeviceMode)
{
    DevModeIn(m_input)->dmDriverExtra = 0;
    m_input.replace(220, 1296, 1296, '#');
    RunDocumentSheet(DM_COPY, DevModeIn(m_input), CPSUI_OK);
    EXPECT_EQ(m_input.substr(220), std::string(1296, '#'));
}

TEST_F(SheetExports, RefuseCallsWithoutAHeaderOrAnOpenSheet)
{
    EXPECT_EQ(m_device(nullptr, 0), -1);
    EXPECT_EQ(RecordingSheet().Ask(m_device, PROPSHEETUI_REASON_INIT), -1);
    EXPECT_EQ(RecordingSheet().Ask(m_document, PROPSHEETUI_REASON_INIT), 0);

    const DOCUMENTPROPERTYHEADER header{};
    for (const BYTE reason : {1, 2, 3})
        EXPECT_EQ(RecordingSheet(&header).Ask(m_document, reason), -1);
    EXPECT_EQ(RecordingSheet(&header).Ask(m_document, PROPSHEETUI_REASON_GET_ICON), 1);
}

TEST_F(SheetExports, ADeviceSheetTakesItsMessageOnceAndNamesItsIcon)
{
    Data().SetNumber(L"QL Message", 4);
    const DEVICEPROPERTYHEADER header{.pszPrinterName = m_name.data()};
    RecordingSheet sheet(&header);
    ASSERT_EQ(sheet.Ask(m_device, PROPSHEETUI_REASON_INIT), 1);
    EXPECT_EQ(Data().Number(L"QL Message"), 0u);

    PROPSHEETUI_INFO_HEADER title{};
    EXPECT_EQ(sheet.Ask(m_device, PROPSHEETUI_REASON_GET_INFO_HEADER, &title), 1);
    EXPECT_EQ(title.Flags, PSUIHDRF_PROPTITLE);
    EXPECT_EQ(title.pTitle, m_name.data());
    EXPECT_TRUE(LoadIconW(title.hInst, MAKEINTRESOURCEW(title.IconID)));
    EXPECT_EQ(sheet.Ask(m_device, PROPSHEETUI_REASON_DESTROY), 1);
}

// A properties window with three tabs whose page has the system's control ids.
class SystemPage {
public:
    static constexpr LONG_PTR kOwnData = 77;

    SystemPage()
    {
        for (const int id : {3001, 3007, 3227, 3228})
            CreateWindowExW(0, L"BUTTON", L"", WS_CHILD, 0, 0, 1, 1, Page, reinterpret_cast<HMENU>(LONG_PTR{id}),
                            nullptr, nullptr);
        const HWND tabs =
            CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD, 0, 0, 1, 1, Sheet.Get(), nullptr, nullptr, nullptr);
        TCITEMW tab{};
        for (int index = 0; index < 3; ++index)
            SendMessageW(tabs, TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&tab));
        SetWindowLongPtrW(Sheet.Get(), DWLP_USER, reinterpret_cast<LONG_PTR>(tabs));
        SetWindowLongPtrW(Page, DWLP_USER, kOwnData);
        Commands.clear();
    }

    void Appear() const { SendDlgItemMessageW(Page, 3001, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Name")); }
    void Click(int id) const { SendMessageW(Page, WM_COMMAND, id, 0); }

    UniqueWindow Sheet{Create(nullptr, WS_POPUP)};
    HWND Page = Create(Sheet.Get(), WS_CHILD);
    // What the system's procedure got, with the DWLP_USER value that it saw.
    static inline std::vector<std::pair<WPARAM, LONG_PTR>> Commands;

private:
    static HWND Create(HWND parent, DWORD style)
    {
        alignas(DWORD) const struct {
            DLGTEMPLATE Dialog;
            WORD NoMenuClassOrTitle[3];
        } empty{{.style = style}, {}};
        return CreateDialogIndirectParamW(nullptr, &empty.Dialog, parent, Procedure, 0);
    }

    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM)
    {
        if (message == WM_COMMAND)
            Commands.emplace_back(wParam, GetWindowLongPtrW(window, DWLP_USER));
        if (message == PSM_GETTABCONTROL)
            SetWindowLongPtrW(window, DWLP_MSGRESULT, GetWindowLongPtrW(window, DWLP_USER));
        return message == PSM_GETTABCONTROL;
    }
};

class PropertiesWindowHook : public DriverTest {
protected:
    PropertiesWindowHook()
    {
        AppendModelData("OEM.d", "[CV]\r\nAbout.Default=true");
        m_driver.AddPrinter(kLabel1);
        m_sheet.Ask(m_device, PROPSHEETUI_REASON_INIT);
    }
    ~PropertiesWindowHook() override { m_sheet.Ask(m_device, PROPSHEETUI_REASON_DESTROY); }

    static HANDLE RegisteredWindow()
    {
        return GetPropW(GetDesktopWindow(), L"Corvane:Drivers:Window:Label 1:Properties");
    }

    PFNPROPSHEETUI m_device = DRIVER_EXPORT(m_driver, DrvDevicePropertySheets);
    std::wstring m_name = kLabel1.Name;
    DEVICEPROPERTYHEADER m_header{.pszPrinterName = m_name.data()};
    RecordingSheet m_sheet{&m_header};
};

TEST_F(PropertiesWindowHook, TakesOverTheTestPageButtonAndOpensAtTheAboutPage)
{
    const SystemPage system;
    system.Appear();
    EXPECT_EQ(RegisteredWindow(), system.Sheet.Get());
    MSG posted;
    ASSERT_TRUE(PeekMessageW(&posted, system.Sheet.Get(), PSM_SETCURSEL, PSM_SETCURSEL, PM_REMOVE));
    EXPECT_EQ(posted.wParam, 2u);

    system.Click(3001);
    system.Click(3007);
    EXPECT_EQ(SystemPage::Commands, (decltype(SystemPage::Commands){{3001, SystemPage::kOwnData}}));
    EXPECT_EQ(m_driver.Rendering.FinishedDocuments(), std::vector<std::wstring>{L"Printer Test"});

    m_sheet.Ask(m_device, PROPSHEETUI_REASON_DESTROY);
    EXPECT_FALSE(RegisteredWindow());
}

TEST_F(PropertiesWindowHook, LeavesTheCacheSheetAtItsFirstPage)
{
    m_sheet.Ask(m_device, PROPSHEETUI_REASON_DESTROY);
    RegistryKey::PrinterData(m_name).SetNumber(L"QL Message", 4);
    RecordingSheet cacheOnly{&m_header};
    ASSERT_EQ(cacheOnly.Ask(m_device, PROPSHEETUI_REASON_INIT), 1);
    const SystemPage system;
    system.Appear();
    EXPECT_EQ(RegisteredWindow(), system.Sheet.Get());
    MSG posted;
    EXPECT_FALSE(PeekMessageW(&posted, system.Sheet.Get(), PSM_SETCURSEL, PSM_SETCURSEL, PM_REMOVE));
    cacheOnly.Ask(m_device, PROPSHEETUI_REASON_DESTROY);
}

TEST_F(PropertiesWindowHook, GivesUpWhenAnotherSystemPageAppears)
{
    const SystemPage system;
    SendDlgItemMessageW(system.Page, 3228, BM_SETCHECK, BST_CHECKED, 0);
    system.Appear();
    EXPECT_FALSE(RegisteredWindow());
}

TEST_F(PropertiesWindowHook, GoesWithItsSheet)
{
    m_sheet.Ask(m_device, PROPSHEETUI_REASON_DESTROY);
    const SystemPage system;
    system.Appear();
    system.Click(3007);
    EXPECT_EQ(SystemPage::Commands.size(), 1u);
}

TEST_F(PropertiesWindowHook, GoesWithTheLibrary)
{
    m_sheet.Ask(m_device, PROPSHEETUI_REASON_DESTROY);
    // A sheet that is never destroyed leaves its language libraries behind.
    SetEnvironmentVariableW(L"TMP", ScratchFolder().c_str());
    const std::filesystem::path copy = InstalledDriverFolder() / "second.dll";
    std::filesystem::copy_file(InstalledDriverFolder() / kDriverLibrary, copy);

    HHOOK hook = nullptr;
    {
        const UniqueModule library(LoadLibraryW(copy.c_str()));
        const auto watch = REDIRECT_IMPORT(library.Get(), SetWindowsHookExW,
                                           [&](auto original, int kind, HOOKPROC procedure, HINSTANCE owner, DWORD) {
                                               return hook = original(kind, procedure, owner, GetCurrentThreadId());
                                           });
        RecordingSheet(&m_header).Ask(
            FindExport<decltype(DrvDevicePropertySheets)>(library.Get(), "DrvDevicePropertySheets"),
            PROPSHEETUI_REASON_INIT);
    }
    ASSERT_TRUE(hook);
    EXPECT_FALSE(UnhookWindowsHookEx(hook));
}

}  // namespace
