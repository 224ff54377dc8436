// prtui: what OK, Apply and Cancel do to the device mode.
#include "core/prtui.h"

#include "core/common_ids.h"
#include "core/page/prtpage.h"
#include "stock/dev_mode_parts.h"

#include <algorithm>

namespace {

// Of the sheet's page handles, the one this far from the end stands for the driver.
constexpr size_t kResultPageFromEnd = 3;

// Empty when the spooler gives none.
Bytes QueryDocumentDefaults(HANDLE printer, const OString& printerName)
{
    const auto name = const_cast<wchar_t*>(printerName.WideStr());
    const LONG size = DocumentPropertiesW(nullptr, printer, name, nullptr, nullptr, 0);
    if (size <= 0)
        return {};
    Bytes defaults(size);
    const auto out = reinterpret_cast<DEVMODEW*>(defaults.data());
    return DocumentPropertiesW(nullptr, printer, name, out, nullptr, DM_OUT_BUFFER) < 0 ? Bytes() : defaults;
}

}  // namespace

void prtui::Apply(HWND sheet)
{
    if (m_openFlags & OpenFlag::kDeviceSheet)
        return;
    if (!std::ranges::equal(m_devMode.GetBytes(), m_savedDevMode.GetBytes()))
        AcceptOrRefuseChanges(sheet);
    if (!IsRestricted())
        ShareDevMode();
    ReportSheetResult(CPSUI_OK);
}

void prtui::SetSheetResult()
{
    ReportSheetResult(CPSUI_CANCEL);
}

void prtui::AcceptOrRefuseChanges(HWND sheet)
{
    if (!IsRestricted() || !m_monitor.GetShareSettingsBetweenUsers()) {
        m_savedDevMode.Assign(GetDevMode());
        return;
    }
    m_savedDevMode.CopyTo(GetDevMode());
    PostMessageW(sheet, PSM_QUERYSIBLINGS, SiblingQuery::kRefresh, TRUE);
    MessageBoxW(sheet, LoadString(IDS_CHANGES_REFUSED).WideStr(), LoadString(IDS_ACCESS_DENIED_CAPTION).WideStr(),
                MB_ICONERROR);
}

void prtui::ShareDevMode()
{
    if (IsUpdateMode()) {
        m_monitor.StoreSharedDevMode(m_devMode);
    } else if (m_monitor.GetShareSettingsBetweenDocuments()) {
        // One document's paper, orientation and copies are not shared.
        DevModeBuffer shared;
        shared.Assign(GetDevMode());
        shared.MergeLayout(AsDevMode(QueryDocumentDefaults(m_printer, m_printerName)), *m_model);
        m_monitor.StoreSharedDevMode(shared);
    }
}

void prtui::ReportSheetResult(LPARAM result)
{
    if (!m_sheetCallback || m_sheetPages.empty())
        return;
    const HANDLE page = m_sheetPages[m_sheetPages.size() - std::min(m_sheetPages.size(), kResultPageFromEnd)];
    m_sheetCallback(m_sheet, CPSFUNC_SET_RESULT, reinterpret_cast<LPARAM>(page), result);
}
