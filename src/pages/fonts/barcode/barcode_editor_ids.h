// The bar-code font editor's own controls and texts.
#pragma once

#define IDC_BAR_CODE_ORIENTATION 353
#define IDC_SYMBOLOGY 394
#define IDC_SYMBOLOGY_OPTIONS_PLACE 395
#define IDC_MODULE_WIDTH_LABEL 2001
#define IDC_MODULE_WIDTH 2002
#define IDC_BAR_RATIO_LABEL 2003
#define IDC_BAR_RATIO 2004
#define IDC_HUMAN_READABLE_LABEL 2005
#define IDC_HUMAN_READABLE 2006
#define IDC_BAR_CODE_FONT_NAME 2007

// One text for each ratio from 2.0 to 3.0, a tenth apart
#define IDS_FIRST_BAR_RATIO 1601
#define IDS_NEW_BAR_CODE_FONT_NAME 1615
#define IDS_TEXT_ABOVE_BARS 1631
#define IDS_TEXT_BELOW_BARS 1632
