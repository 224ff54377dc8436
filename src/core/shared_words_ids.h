// Words and short texts that pages of several folders show.
#pragma once

#define IDS_UNKNOWN 140
#define IDS_NAME 521
#define IDS_CONFIRM_DELETE_NAMED 1333  // "%1" stands for the name
#define IDS_NO 1979
#define IDS_YES 1981
#define IDS_TYPE 2044
#define IDS_FORMAT 2325
#define IDS_FILTER_TEXT_FILES 2333
#define IDS_SIZE 2502
#define IDS_SETTINGS_NOT_STORED 4151
#define IDS_SETTINGS_NOT_STORED_CAPTION 4152
