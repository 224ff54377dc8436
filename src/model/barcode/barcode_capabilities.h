// The bar-code symbologies, and the record that tells what a printer model offers for one of them.
#pragma once

#include <cstddef>
#include <cstdint>

// Bar-code fonts store these numbers, so the order is fixed.
enum class BarCodeSymbology : int32_t {
    Code39,
    Code39NoRatio,  // reads the keys of Code39, except its ratios and check-digit display
    Code93,
    Code128,
    Codabar,
    Interleaved2of5,
    Msi,
    UpcA,
    UpcE,
    Ean13,
    Ean8,
    Supplemental2,
    Supplemental5,
    Postnet,
    CodeOne,
    Pdf417,
    DataMatrix,
    MaxiCode,
    QrCode,
    RoyalMail,
    AustralianPost,
    JapanPost,
    Kix,
    Fim,
    Code11,
    Code16K,
    Code49,
    Codablock,
    MicroPdf417,
    Aztec,
    AztecMesa,
    Rss,
    Composite,
    Planet,
    CpCode,
    Vericode,
    Telepen,
    MicroQrCode,
    Usps4State,
};
constexpr size_t kBarCodeSymbologyCount = 39;
static_assert(static_cast<size_t>(BarCodeSymbology::Usps4State) + 1 == kBarCodeSymbologyCount);

// Bits of BarCodeCapabilities::flags.
namespace BarCodeFlags {
constexpr uint16_t kSupported = 0x1;
constexpr uint16_t kColor = 0x2;
}  // namespace BarCodeFlags

// Whether the printer prints a line of human-readable text with the symbol.
enum class HumanReadableMode : uint16_t { Selectable, Never, Always };

// "model/barcode/barcode_options.h" names the bits of the two option words.
struct BarCodeCapabilities {
    uint16_t flags;
    HumanReadableMode hrMode;
    uint32_t options;  // the symbology's own bits, its ratios and its RestrictedMethod bits
    uint32_t hrOptions;
    uint16_t hrFontWeight;
    uint16_t hrFontSize;
    char hrFontName[32];  // the model's font prefix, a blank and the font's name; empty when the model names none

    [[nodiscard]] bool IsSupported() const { return (flags & BarCodeFlags::kSupported) != 0; }
};
static_assert(sizeof(BarCodeCapabilities) == 48);
