// The pages of the log wizard. The last one has the controls of pages/tools/logging/log_file_ids.h.
#pragma once

#define IDC_LINEAR_FORMAT 940
#define IDC_CSV_FORMAT 942
#define IDC_JOB_LOG 947
#define IDC_PAGE_LOG 948
#define IDC_NEW_LOG_NAME 969
#define IDC_EVENT_LOG 989
#define IDC_NO_FILE_FORMAT 990
