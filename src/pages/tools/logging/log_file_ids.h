// The controls that say where a log's file goes and how it is named, on the options pages and in the wizard.
#pragma once

#define IDC_LOG_DIRECTORY 970
#define IDC_LOG_FILE_NAMING 976
#define IDC_BROWSE_LOG_DIRECTORY 977

#define IDS_LOG_FILE_BY_LOG_NAME 4478
#define IDS_LOG_FILE_BY_DOCUMENT 4479
#define IDS_LOG_FILE_BY_DATE 4480
#define IDS_LOG_FILE_NUMBERED 4481
