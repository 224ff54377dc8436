// Texts that the core and the pages share.
#pragma once

// Restricted users
#define IDS_ACCESS_DENIED_CAPTION 2193
#define IDS_ACCESS_DENIED 2194
#define IDS_CHANGES_REFUSED 2195

// File dialogs and file names
#define IDS_HISTORY_PRINTER_FILES 2317
#define IDS_FILTER_ALL_FILES 2330
#define IDS_FILTER_PRINTER_FILES 2337
#define IDS_INVALID_NAME_CAPTION 4454
