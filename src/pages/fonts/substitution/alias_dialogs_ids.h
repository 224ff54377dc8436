// The controls and texts of the substitution and alias dialogs, and of the dialogs for their proportions.
#pragma once

#define IDC_SUBSTITUTION_SAMPLE 362
#define IDC_PROPORTIONS 506
#define IDC_REPLACED_FACE 828
#define IDC_PRINTER_FONT 830
#define IDC_ALIAS_NAME 837
#define IDC_REPLACED_STYLE 1137

#define IDC_HORIZONTAL_RATIO 823
#define IDC_VERTICAL_RATIO 824
#define IDC_NOMINAL_WIDTH 825
#define IDC_OFFER_AS_SCALABLE 838
#define IDC_MEASURE_RATIO 843

#define IDS_NEW_ALIAS_NAME 1617
