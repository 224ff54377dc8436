// The names of the printer's drives, and the titles under which its file commands run.
#pragma once

#define IDS_DELETE_PRINTER_FILE 1335
#define IDS_LIST_PRINTER_FILES 4460
#define IDS_DRIVE_FLASH 7430
#define IDS_DRIVE_MEMORY 7431
#define IDS_DRIVE_CARD 7432
#define IDS_SELECT_DIAGNOSTIC_INTERFACE 7503
