// The logging page, and the dialogs that rename a log and add a legacy one.
#pragma once

#define IDC_NEW_LOG_MENU 668
#define IDC_LOGS_GROUP 684
#define IDC_LOG_MENU 728
#define IDC_LOGS 918
#define IDC_LOG_NAME 969
#define IDC_LEGACY_LOG_NAME 1000

#define IDM_EDIT_LOG 40081
#define IDM_DELETE_LOG 40082
#define IDM_RENAME_LOG 40083
#define IDM_EXPLORE_LOG 40100
#define IDM_NEW_LOG 40109
#define IDM_ADD_LEGACY_LOG 40113

#define IDS_LOG_NAME_COLUMN 4472
#define IDS_LOG_TYPE_COLUMN 4473
#define IDS_LOG_WIZARD_TITLE 4474
#define IDS_EDIT_LOG_TITLE 4475
#define IDS_CONFIRM_REPLACE_LOG 4491
