// The core record of a model: its limits and abilities, corrected by one printer's settings.
#pragma once

#include "foundation/length.h"
#include "model/model_value_parsers.h"
#include "settings/monitoring_mode.h"

#include <array>
#include <cstdint>
#include <type_traits>

namespace ColorMode {
inline constexpr uint16_t kSpot2 = 0x01;  // by the number of spot colours
inline constexpr uint16_t kSpot3 = 0x02;
inline constexpr uint16_t kSpot4 = 0x04;
inline constexpr uint16_t kCmy = 0x08;
inline constexpr uint16_t kCmyk = 0x10;
inline constexpr uint16_t kSpectrum16 = 0x20;  // by bits of colour depth
inline constexpr uint16_t kSpectrum24 = 0x40;
inline constexpr uint16_t kSpectrum32 = 0x80;

inline constexpr uint16_t kSpot = kSpot2 | kSpot3 | kSpot4;
inline constexpr uint16_t kProcess = kCmy | kCmyk;
inline constexpr uint16_t kSpectrum = kSpectrum16 | kSpectrum24 | kSpectrum32;
inline constexpr uint16_t kAny = kSpot | kProcess | kSpectrum;
}  // namespace ColorMode

namespace TextCapability {
inline constexpr uint16_t kRotates = 0x01;
inline constexpr uint16_t kRotatesFreely = 0x02;
inline constexpr uint16_t kScalesAnisotropically = 0x04;
inline constexpr uint16_t kVertical = 0x08;
inline constexpr uint16_t kNoScaling = 0x10;
}  // namespace TextCapability

namespace DownloadCapability {
inline constexpr uint16_t kTrueType = 0x01;
inline constexpr uint16_t kBitmap = 0x02;
inline constexpr uint16_t kBitmapAt0 = 0x04;
inline constexpr uint16_t kBitmapAt90 = 0x08;
inline constexpr uint16_t kSymbolFont = 0x10;
}  // namespace DownloadCapability

namespace PortBit {
inline constexpr uint16_t kSerial = 0x01;
inline constexpr uint16_t kParallel = 0x02;
inline constexpr uint16_t kUsb = 0x04;
inline constexpr uint16_t kTcpIp = 0x08;
inline constexpr uint16_t kFireWire = 0x10;

// How far the bits are moved up in the set of ports that cannot verify completion.
inline constexpr int kNoVerifyShift = 8;
}  // namespace PortBit

namespace StatusDisplay {
inline constexpr uint16_t kShowWindow = 0x01;
inline constexpr uint16_t kShowWindowOnError = 0x02;
inline constexpr uint16_t kShowIcon = 0x04;
}  // namespace StatusDisplay

namespace VerifyComplete {
inline constexpr uint16_t kPage = 0x01;
inline constexpr uint16_t kJob = 0x02;
}  // namespace VerifyComplete

struct Resolution {
    uint16_t X = 0;  // dots per inch
    uint16_t Y = 0;

    bool operator==(const Resolution&) const = default;
};

// A length of the model that a printer setting may replace.
struct AdjustableLength {
    OLength Effective;
    OLength Model;
};

// Plain data: the process-wide storage keeps it and hands it out by copy.
struct ModelCapabilities {
    static constexpr uint16_t kLargestLimit = 32767;  // of thicknesses and copies

    char CompanyName[32];
    char ProductName[32];
    char FontsPrefix[12];

    AdjustableLength UnprintableWidth;
    AdjustableLength HorizontalOffset;
    AdjustableLength VerticalOffset;
    OLength PrintableWidth;
    OLength PrintableLength;
    OLength DefaultWidth;
    OLength DefaultLength;
    OLength MinimumLength;
    OLength MaximumLength;
    OLength MinimumWidth;
    OLength MaximumWidth;
    AdjustableLength UnprintableLeft;
    AdjustableLength UnprintableRight;
    AdjustableLength UnprintableTop;
    AdjustableLength UnprintableBottom;

    uint16_t ColorModes;        // ColorMode bits
    uint8_t DefaultColorState;  // DMCOLOR_MONOCHROME or DMCOLOR_COLOR
    TrackingAlignment Tracking;

    uint8_t Orientation;  // in quarter turns, as are the two defaults
    uint8_t DefaultOrientation;
    CoordinateSystem Coordinates;
    bool AdjustableOrigin;
    bool Flip180;
    uint8_t ModelDefaultOrientation;

    uint16_t LineThicknessMaximum;
    ThicknessAnchor LineThicknessAnchor;
    AnchorPoint LineAnchor;
    uint16_t BoxThicknessMaximum;
    ThicknessAnchor BoxThicknessAnchor;
    AnchorPoint BoxAnchor;
    bool BoxFill;
    AnchorPoint BarCodeAnchor;
    bool BarCodeAnchorRelative;
    bool WhiteOnBlackBackground;
    AnchorPoint TextAnchor;
    bool TextAnchorRelative;
    uint16_t TextCapabilities;  // TextCapability bits
    uint16_t MapResolution;
    uint16_t CopiesLimit;
    uint16_t DownloadCapabilities;  // DownloadCapability bits

    uint16_t BidirectionalPorts;  // PortBit bits
    MonitoringMode DefaultMonitoring;
    uint16_t DefaultDisplayOptions;  // StatusDisplay bits
    uint16_t DefaultVerifyComplete;  // VerifyComplete bits
    uint16_t StatusPorts;            // PortBit bits
    uint32_t NoVerifyCompletePorts;  // PortBit bits, moved up by kNoVerifyShift
    int32_t DelayedClosePeriod;

    std::array<Resolution, 8> Resolutions;  // the default first; the list ends at a pair that holds a 0
    std::array<uint16_t, 4> PaperSources;   // DMBIN_ numbers, the default first; the list ends at a 0
};
static_assert(sizeof(ModelCapabilities) == 256);
static_assert(std::is_trivially_copyable_v<ModelCapabilities>);
