// Facts about the symbologies that hold for every printer.
#include "fonts/datafonts/barcode_symbologies.h"

#include "foundation/contains.h"

#include <algorithm>

namespace {

using enum BarCodeSymbology;

// Answers questions about a symbology by searching constant tables: which block its fonts use,
// whether it can have text, and which module width is fixed. A symbology in none of the tables
// counts as linear, with text and a free width, so a new one that differs in any of these must be
// entered here.
constexpr BarCodeSymbology kTwoDimensionalWithText[] = {Code49, Rss, Composite};
constexpr BarCodeSymbology kTwoDimensionalWithoutText[] = {
    CodeOne,     Pdf417, DataMatrix, MaxiCode, QrCode,   Code16K,
    MicroPdf417, Aztec,  AztecMesa,  CpCode,   Vericode, MicroQrCode,
};
constexpr BarCodeSymbology kLinearWithoutText[] = {Postnet, RoyalMail, AustralianPost, Planet, Usps4State};

struct FixedModuleWidth {
    BarCodeSymbology Symbology;
    int Mils;
};

constexpr FixedModuleWidth kFixedModuleWidths[] = {
    {MaxiCode, 35},       {Postnet, 25},   {Planet, 25}, {Usps4State, 25}, {RoyalMail, 20},
    {AustralianPost, 20}, {JapanPost, 20}, {Kix, 20},    {Fim, 20},
};

}  // namespace

bool IsTwoDimensional(BarCodeSymbology symbology)
{
    return Contains(kTwoDimensionalWithText, symbology) || Contains(kTwoDimensionalWithoutText, symbology);
}

bool CanHaveText(BarCodeSymbology symbology)
{
    // Only the exceptions are listed. Code49 is two-dimensional and still passes, while Postnet
    // and Pdf417 do not.
    return !Contains(kLinearWithoutText, symbology) && !Contains(kTwoDimensionalWithoutText, symbology);
}

std::optional<int> GetFixedModuleWidthMils(BarCodeSymbology symbology)
{
    const auto width = std::ranges::find(kFixedModuleWidths, symbology, &FixedModuleWidth::Symbology);
    return width == std::end(kFixedModuleWidths) ? std::nullopt : std::optional(width->Mils);
}
