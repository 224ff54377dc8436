// The controls and texts of the optional-font dialog.
#pragma once

#define IDC_OPTIONAL_SETUP 506
#define IDC_OPTIONAL_DETAILS 675
#define IDC_PROVIDERS 1169
#define IDC_PROVIDER_FONTS 1170

#define IDS_CUSTOM_PROVIDER_ENTRY 515
#define IDS_CUSTOM_FONT_UNDEFINED 516
#define IDS_SET_STORAGE 518
#define IDS_DEFINE_CUSTOM_FONT 519
// A font of the model whose name is longer than a key can hold
#define IDS_OPTIONAL_FONT_NAME_TOO_LONG 1635
