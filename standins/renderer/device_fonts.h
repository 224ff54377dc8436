// The fonts that the renderer offers as a printer's own, and how it describes them to GDI and to the driver.
#pragma once

#include "platform/win32.h"

#include <cstdint>
#include <string>
#include <vector>

struct DeviceFont {
    enum class Origin : uint16_t { Resident = 1, Downloaded = 2, BarCode = 5 };

    // Pixels for text of this many characters, with the font asked for at that LOGFONT height.
    [[nodiscard]] SIZE Measure(int characterCount, LONG height) const;
    // Hands one character set of the font to a callback of EnumFontFamiliesExW.
    int Report(BYTE charSet, FONTENUMPROCW callback, LPARAM context) const;
    // The reply to the metrics escape.
    [[nodiscard]] std::string Metrics() const;

    std::wstring Face;
    int BitmapHeight = 0;   // pixels; 0 for a scalable font
    int WidthPercent = 50;  // of every character, relative to the height
    int Widening = 1;       // above 1 for the wide form of another font
    BYTE PitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::vector<BYTE> CharSets{ANSI_CHARSET};
    Origin Kind = Origin::Resident;
};

// The resident fonts of a sample printer; none for any other printer.
[[nodiscard]] std::vector<DeviceFont> SampleDeviceFonts(const std::wstring& printer);
