// prtui: joining a common property sheet, and handing its result to the caller.
#include "core/prtui.h"

#include "core/dialogs/about.h"
#include "core/page/prop_sheet.h"
#include "core/page/prtpage.h"
#include "core/properties_window_hook.h"
#include "foundation/data_set.h"
#include "services/module.h"
#include "stock/dev_mode_merge.h"

namespace {

constexpr ULONG_PTR kSheetIcon = 64082;

// Left by another part of the driver for the next device sheet, which takes it once.
constexpr char kSheetMessagePath[] = "DATA:QL Message";
constexpr int kNoSheetMessage = 0;
constexpr int kShowCacheMessage = 4;

int TakeSheetMessage(const ORegistry& store)
{
    const int message = store.GetDWord(kSheetMessagePath, kNoSheetMessage);
    if (message != kNoSheetMessage)
        store.SetDWord(kSheetMessagePath, kNoSheetMessage);
    return message;
}

ODataSet OemDataOf(const PrinterModel& model)
{
    ODataSet oemData;
    model.LoadOemData(oemData);
    return oemData;
}

}  // namespace

LONG prtui::InitDocumentSheet(PROPSHEETUI_INFO& info)
{
    m_mayStartAtAboutPage = IsUpdateMode();
    return InitSheet(info, PageGroup::kPageSetup | PageGroup::kGraphics);
}

LONG prtui::InitDeviceSheet(PROPSHEETUI_INFO& info)
{
    const bool cacheOnly = TakeSheetMessage(m_model->GetPrinterRegistry()) == kShowCacheMessage;
    m_mayStartAtAboutPage = !cacheOnly;
    InstallPropertiesWindowHook(*this);
    return InitSheet(info, cacheOnly ? PageGroup::kCache : PageGroup::kDevice);
}

LONG prtui::InitSheet(PROPSHEETUI_INFO& info, unsigned mode)
{
    m_sheetCallback = info.pfnComPropSheet;
    m_sheet = info.hComPropSheet;
    AddPages(mode);
    AddAboutPage();

    if (const LONG_PTR count = m_sheetCallback(m_sheet, CPSFUNC_GET_PAGECOUNT, 0, 0); count > 0) {
        m_sheetPages.resize(count);
        m_sheetCallback(m_sheet, CPSFUNC_GET_HPSUIPAGES, reinterpret_cast<LPARAM>(m_sheetPages.data()), count);
    }
    info.Result = CPSUI_CANCEL;
    return SheetAnswer::kHandled;
}

bool prtui::AddPage(const OString& templateKey, DLGPROC procedure)
{
    UniqueSheetPage page = CreateSheetPage(*this, templateKey, procedure);
    if (!page)
        return false;

    INSERTPSUIPAGE_INFO insertion{};
    insertion.cbSize = sizeof insertion;
    insertion.Type = PSUIPAGEINSERT_HPROPSHEETPAGE;
    insertion.Mode = INSPSUIPAGE_MODE_LAST_CHILD;
    insertion.dwData1 = reinterpret_cast<ULONG_PTR>(page.Get());
    if (!m_sheetCallback(m_sheet, CPSFUNC_INSERT_PSUIPAGEW, 0, reinterpret_cast<LPARAM>(&insertion)))
        return false;
    page.Release();
    return true;
}

bool prtui::AddAboutPage()
{
    return AddPage(OemDataOf(*m_model).GetRawValue("About.Template"), PageProc<ppAbout>);
}

bool prtui::IsAboutPageDefault() const
{
    return m_mayStartAtAboutPage && OemDataOf(*m_model).GetBool("About.Default", false);
}

LONG prtui::FillInfoHeader(PROPSHEETUI_INFO_HEADER& header, wchar_t* title) const
{
    header.Flags = PSUIHDRF_PROPTITLE;
    header.pTitle = title;
    header.hInst = GetModuleInstance();
    header.IconID = kSheetIcon;
    return SheetAnswer::kHandled;
}

LONG prtui::SetResult(PROPSHEETUI_INFO& info, const SETRESULT_INFO& result, const DOCUMENTPROPERTYHEADER* header)
{
    if (header && result.Result == CPSUI_OK)
        ReturnAcceptedDevMode(*header);
    else if (header && result.Result == CPSUI_CANCEL && (header->fMode & DM_COPY) && header->pdmOut)
        m_savedDevMode.CopyTo(header->pdmOut);
    info.Result = result.Result;
    return SheetAnswer::kHandled;
}

void prtui::ReturnAcceptedDevMode(const DOCUMENTPROPERTYHEADER& header) const
{
    if ((header.fMode & (DM_UPDATE | DM_COPY)) && header.pdmOut) {
        // The caller's own input may be of another size, which merging respects.
        if (header.pdmOut == header.pdmIn)
            MergeDevMode(header.pdmOut, GetDevMode(), *m_model);
        else
            m_devMode.CopyTo(header.pdmOut);
    }
    if (header.fMode & DM_UPDATE)
        StoreUserDevMode();
}
