// The monitor page of the development sheet.
#include "pages/driver/development/monitor_page.h"

#include "core/page_entries.h"
#include "pages/driver/development/monitor_page_ids.h"
#include "pages/driver/development/stored_switches.h"

const PageEntry kDevelopmentMonitorPage{"*:DEVELOPMENT/MONITOR", PageProc<ppDevelopmentMonitor>};

namespace {

constexpr StoredSwitch kMonitorSwitches[] = {
    {IDC_LOG_MONITOR_CALLS, "Global:Development/Monitor Log API Calls"},
    {IDC_SAVE_WRITE_DATA, "Global:Development/Monitor Save Write Data"},
    {IDC_SAVE_READ_DATA, "Global:Development/Monitor Save Read Data"},
    {IDC_SAVE_STATUS_COMMAND, "Global:Development/Monitor Save Status Command"},
};

}  // namespace

void ppDevelopmentMonitor::UpdateControls(bool all)
{
    if (all)
        ShowStoredSwitches(*this, kMonitorSwitches);
}

void ppDevelopmentMonitor::Apply()
{
    StoreSwitches(*this, kMonitorSwitches);
    prtpage::Apply();
}
