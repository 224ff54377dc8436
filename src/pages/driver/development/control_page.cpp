// The control page of the development sheet.
#include "pages/driver/development/control_page.h"

#include "core/page_entries.h"
#include "model/printer_model.h"
#include "pages/driver/development/control_page_ids.h"

const PageEntry kDevelopmentControlPage{"*:DEVELOPMENT/CONTROL", PageProc<ppDevelopment>};

namespace {

constexpr const char* kCacheModelDataKey = "Settings:Cache Model Data";
constexpr const char* kEnumeratePfmNamesKey = "Debug:Enumerate PFM Names";
constexpr const char* kReuseDeviceInfoKey = "Debug:Reuse Device Info";

}  // namespace

void ppDevelopment::Init()
{
    prtpage::Init();
    m_cacheModelData = GetRegistry().GetBool(kCacheModelDataKey, true);
    m_enumeratePfmNames = GetRegistry().GetBool(kEnumeratePfmNamesKey, false);
    m_reuseDeviceInfo = GetRegistry().GetBool(kReuseDeviceInfoKey, false);

    m_menu.Attach(GetLocale()->LoadMenu("*:DEVELOPMENT/CONTROL/MENU"), true);
    m_menuButton.Attach(this, IDC_DEVELOPMENT_SWITCHES);
    m_menuButton.SetMenu(m_menu.GetSubMenu(0), UPopButton::Placement::Below);
}

void ppDevelopment::UpdateControls(bool)
{
    m_menu.CheckItem(IDM_CACHE_MODEL_DATA, m_cacheModelData);
    m_menu.CheckItem(IDM_ENUMERATE_PFM_NAMES, m_enumeratePfmNames);
}

CommandResult ppDevelopment::OnCommand(int id, int, LPARAM)
{
    switch (id) {
    case IDM_CACHE_MODEL_DATA: m_cacheModelData = !m_cacheModelData; return kHandled;
    case IDM_ENUMERATE_PFM_NAMES: m_enumeratePfmNames = !m_enumeratePfmNames; return kHandled;
    default: return kNotHandled;
    }
}

void ppDevelopment::Apply()
{
    GetRegistry().SetBool(kCacheModelDataKey, m_cacheModelData);
    GetRegistry().SetBool(kEnumeratePfmNamesKey, m_enumeratePfmNames);
    GetRegistry().SetBool(kReuseDeviceInfoKey, m_reuseDeviceInfo);
    GetModel().ResetModelRegistry();
    prtpage::Apply();
}
