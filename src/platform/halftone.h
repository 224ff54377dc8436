// The records in which Windows describes a halftoning device, and the entry points of htui.dll that edit them.
#pragma once

#include "platform/win32.h"

// A fixed-point number in units of 1/10000.
using LDECI4 = LONG;

struct CIECHROMA {
    LDECI4 x, y, Y;
};

struct COLORINFO {
    CIECHROMA Red, Green, Blue;
    CIECHROMA Cyan, Magenta, Yellow;
    CIECHROMA AlignmentWhite;
    LDECI4 RedGamma, GreenGamma, BlueGamma;
    LDECI4 MagentaInCyanDye, YellowInCyanDye;
    LDECI4 CyanInMagentaDye, YellowInMagentaDye;
    LDECI4 CyanInYellowDye, MagentaInYellowDye;
};
static_assert(sizeof(COLORINFO) == 120);

struct DEVHTINFO {
    DWORD HTFlags;
    DWORD HTPatternSize;
    DWORD DevPelsDPI;
    COLORINFO ColorInfo;
};
static_assert(sizeof(DEVHTINFO) == 132);

// DEVHTINFO::HTFlags
inline constexpr DWORD HT_FLAG_HAS_BLACK_DYE = 0x2;

// DEVHTINFO::HTPatternSize
enum : DWORD {
    HT_PATSIZE_2x2,
    HT_PATSIZE_2x2_M,
    HT_PATSIZE_4x4,
    HT_PATSIZE_4x4_M,
    HT_PATSIZE_6x6,
    HT_PATSIZE_6x6_M,
    HT_PATSIZE_8x8,
    HT_PATSIZE_8x8_M,
    HT_PATSIZE_10x10,
    HT_PATSIZE_10x10_M,
    HT_PATSIZE_12x12,
    HT_PATSIZE_12x12_M,
    HT_PATSIZE_14x14,
    HT_PATSIZE_14x14_M,
    HT_PATSIZE_16x16,
    HT_PATSIZE_16x16_M,
    HT_PATSIZE_SUPERCELL,
    HT_PATSIZE_SUPERCELL_M,
};

struct DEVHTADJDATA {
    DWORD DeviceFlags;
    DWORD DeviceXDPI;
    DWORD DeviceYDPI;
    DEVHTINFO* pDefHTInfo;  // what the dialog's "Default" button restores
    DEVHTINFO* pAdjHTInfo;  // edited in place
};

// DEVHTADJDATA::DeviceFlags
inline constexpr DWORD DEVHTADJF_COLOR_DEVICE = 0x1;

// "HTUI_ColorAdjustmentW" and "HTUI_DeviceColorAdjustmentW": positive when the user accepts the dialog.
using HtuiColorAdjustmentFunction = LONG WINAPI(const wchar_t* callerTitle, HANDLE packedDib, const wchar_t* dibTitle,
                                                COLORADJUSTMENT* adjustment, BOOL monochromeOnly, BOOL mayUpdate);
using HtuiDeviceColorAdjustmentFunction = LONG WINAPI(const wchar_t* deviceName, DEVHTADJDATA* data);
