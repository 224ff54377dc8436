// The controls of the installed features dialog.
#pragma once

#define IDC_CHINESE_BIG5_24 1062
#define IDC_CHINESE_BIG5_16 1063
#define IDC_CHINESE_GB_24 1065
#define IDC_CHINESE_GB_16 1066
#define IDC_KANJI_K 1067
#define IDC_KANJI_L 1068
#define IDC_KOREAN_K 1069
