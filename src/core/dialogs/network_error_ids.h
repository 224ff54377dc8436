// The controls of the two network error dialogs.
#pragma once

#define IDC_NETWORK_ERROR_ICON 758
#define IDC_SWITCH_NETWORK_OFF 774
#define IDC_RETRY_NETWORK 783
