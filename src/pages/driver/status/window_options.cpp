// The status window options dialog.
#include "pages/driver/status/window_options.h"

#include "pages/driver/status/window_options_ids.h"

void ppStatusMonitoring_Display::UpdateControls(bool all)
{
    if (!all)
        return;
    SetCheck(IDC_ALWAYS_ON_TOP, Option(kAlwaysOnTopName));
    SetCheck(IDC_HIDE_TITLE_BAR, Option(kHideTitleBarName));
}

void ppStatusMonitoring_Display::Apply()
{
    prtpage::Apply();
    Option(kAlwaysOnTopName) = IsChecked(IDC_ALWAYS_ON_TOP);
    Option(kHideTitleBarName) = IsChecked(IDC_HIDE_TITLE_BAR);
}
