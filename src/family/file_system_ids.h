// The titles under which the printer's file commands run.
#pragma once

#define IDS_DELETE_PRINTER_FILE 1335
#define IDS_LIST_PRINTER_FILES 4460
#define IDS_SELECT_DIAGNOSTIC_INTERFACE 7503
