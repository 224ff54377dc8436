// The controls and texts that the bar-code and RFID font editors share.
#pragma once

#define IDC_DATA_FONT_OPTION 327
#define IDC_DATA_FONT_ADJUSTMENT 356
#define IDC_DATA_FONT_CODE_PAGE 2008

#define IDS_ADJUSTMENT_NONE 1590
#define IDS_ADJUSTMENT_MINUS_10 1591
#define IDS_ADJUSTMENT_MINUS_20 1592
#define IDS_ADJUSTMENT_PLUS_10 1593
#define IDS_ADJUSTMENT_PLUS_20 1594
