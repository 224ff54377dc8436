// The dialog of the driver information report.
#pragma once

#include "pages/fonts/list/fonts_page_ids.h"

#define IDC_SAVE_REPORT 618
#define IDC_REBUILD_REPORT 1016
#define IDC_REPORT_TABS 1017
#define IDC_REPORT_TEXT 1020

// The dialog and its tabs
#define IDS_REPORT_TITLE 1950
#define IDS_PANEL_DRIVER 1951
#define IDS_PANEL_SYSTEM 1954
#define IDS_PANEL_NETWORK 1959
#define IDS_PANEL_SOFTWARE 132
#define IDS_PANEL_PORTS 1955
#define IDS_PANEL_PRINTERS 1956
#define IDS_PANEL_MODEL 1952
#define IDS_PANEL_STOCKS 1958
#define IDS_PANEL_BAR_CODES 1957

// The save dialog
#define IDS_FILTER_RICH_TEXT 2334
#define IDS_FILTER_WEB_PAGES 2335
#define IDS_HISTORY_REPORTS IDS_COLUMN_FONT_DESCRIPTION
