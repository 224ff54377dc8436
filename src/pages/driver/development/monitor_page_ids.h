// The controls of the development sheet's monitor page.
#pragma once

#define IDC_SAVE_READ_DATA 646
#define IDC_SAVE_STATUS_COMMAND 647
#define IDC_LOG_MONITOR_CALLS 651
#define IDC_SAVE_WRITE_DATA 652
