// The owner-drawn box in which a dialog shows a few letters of a font.
#pragma once

#include "platform/win32.h"

constexpr int kSamplePointSize = 240;  // tenths of a point

// The LOGFONT height of a size in tenths of a point.
[[nodiscard]] LONG SampleFontHeight(HDC dc, int pointSize = kSamplePointSize);

// The font with its average width scaled by that percentage; unchanged when that is as good as 100.
[[nodiscard]] LOGFONTW ZoomFontWidth(HDC dc, LOGFONTW font, double percent);

// Draws a sunken white box with the text in its centre.
void DrawFontSample(const DRAWITEMSTRUCT& item, const LOGFONTW& font, const wchar_t* text = L"AaBbYyZz");
