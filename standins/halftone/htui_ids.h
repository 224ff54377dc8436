// Dialog and control ids of the halftone stand-in.
#pragma once

#define IDD_COLOR_ADJUSTMENT 1
#define IDD_DEVICE_ADJUSTMENT 2

#define IDC_DEVICE_NAME 100
#define IDC_RED_GAMMA 101
#define IDC_GREEN_GAMMA 102
#define IDC_BLUE_GAMMA 103
#define IDC_BRIGHTNESS 110
#define IDC_CONTRAST 111
#define IDC_NEGATIVE 112
#define IDC_PATTERN 120
#define IDC_DEFAULTS 121
