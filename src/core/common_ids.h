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

// Words of buttons, menus and lists
#define IDS_VIEW_COMMAND 488
#define IDS_EDIT_COMMAND 489
#define IDS_NONE 494
#define IDS_MONOCHROME 1401
#define IDS_BLACK 2203
#define IDS_OTHER 2225

// Quarter turns, in order
#define IDS_ROTATION_0 1620
#define IDS_ROTATION_90 1621
#define IDS_ROTATION_180 1622
#define IDS_ROTATION_270 1623
