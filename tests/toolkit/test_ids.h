// The controls, commands and strings of the toolkit's test dialog.
#pragma once

#define IDC_LABEL 101
#define IDC_EDIT 102
#define IDC_RICH 103
#define IDC_COMBO 104
#define IDC_SLIDER 105
#define IDC_SINGLE_LIST 106
#define IDC_MULTIPLE_LIST 107
#define IDC_VIEW 108
#define IDC_FIRST_POP 109
#define IDC_SECOND_POP 110
#define IDC_FIRST_RADIO 111
#define IDC_SECOND_RADIO 112
#define IDC_THIRD_RADIO 113
#define IDC_IMAGE 114
#define IDC_GRID 115
#define IDC_MISSING 199

#define IDM_OPEN 40001
#define IDM_CLOSE 40002

#define IDI_SAMPLE 300

#define IDS_FIRST 0
#define IDS_STOCK 17
#define IDS_ENGLISH_ONLY 18
#define IDS_MISSING 19
