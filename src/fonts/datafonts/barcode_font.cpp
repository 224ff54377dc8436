// The settings of a bar-code font, in whichever layout its block has.
#include "fonts/datafonts/barcode_font.h"

#include "fonts/datafonts/barcode_parameters.h"
#include "fonts/datafonts/barcode_symbologies.h"

#include <algorithm>

namespace {

using enum BarCodeSymbology;

// Keeps the settings of a bar-code font in one block that has a linear and a two-dimensional
// layout. The font's kind tells which layout is in use, and the accessors that serve both pick
// their field by it, so the kind must be right before the block is read or written. SetSymbology
// can change the kind: it saves the common settings, clears the block where needed and puts them
// back. Widths are stored in dots at the font's resolution and offered in thousandths of an inch.
constexpr int kMilsPerInch = 1000;
constexpr int kDefaultModuleWidthMils = 15;
constexpr int kDefaultGuardBarMils = 65;
constexpr int kHundredths = 100;
constexpr uint16_t kDefaultCodabarGuard = 'a';

constexpr BarCodeSymbology kDisplayOrder[] = {
    AustralianPost, Aztec,       AztecMesa, CodeOne,    Code11,          Code16K,   Code39,  Code39NoRatio,
    Code49,         Code93,      Code128,   Codabar,    DataMatrix,      Ean8,      Ean13,   Supplemental2,
    Supplemental5,  Fim,         Composite, Rss,        Interleaved2of5, JapanPost, Kix,     MaxiCode,
    MicroPdf417,    MicroQrCode, Msi,       Pdf417,     QrCode,          RoyalMail, Telepen, UpcA,
    UpcE,           Planet,      Postnet,   Usps4State, Vericode,
};

// Words that are not listed are 0.
struct TwoDimensionalDefaults {
    BarCodeSymbology Symbology;
    uint16_t ParameterA;
    // Sized like the block's own array, so that SetDefaultParameters can copy it whole.
    uint16_t Parameters[std::extent_v<decltype(TwoDimensionalBarCodeBlock::Parameters)>];
};

constexpr TwoDimensionalDefaults kTwoDimensionalDefaults[] = {
    {Pdf417, 12, {Pdf417Parameter::kAutoCorrectionLevel, 0, 0, 0, 3}},
    {MicroPdf417, 12, {Pdf417Parameter::kAutoCorrectionLevel, 0, 0, 0, 3}},
    {DataMatrix, 20, {DataMatrixParameter::kEcc200}},
    {MaxiCode, 12, {2}},
    {QrCode, 16, {2, QrCodeParameter::kAutoMask, 'L'}},
    {MicroQrCode, 16, {0, QrCodeParameter::kAutoMask, 'L'}},
    {Code16K, 4, {10}},
    {Code49, 6, {10}},
    {Aztec, 10, {}},
    {Rss, 8, {0, 3}},
    {Composite, 26, {0, 3}},
};

}  // namespace

DataFont_BarCode::DataFont_BarCode() : DataFont(DataFontKind::LinearBarCode)
{
    // Comes first, because it would clear the width and the text mode that are set next.
    ResetBlock();
    SetModuleWidthMils(kDefaultModuleWidthMils);
    SetHumanReadableMode(HumanReadableText::Below);
}

std::unique_ptr<DataFont> DataFont_BarCode::Clone() const
{
    return std::make_unique<DataFont_BarCode>(*this);
}

Bytes DataFont_BarCode::GetRecord() const
{
    // Only the bytes of the layout in use go into the record.
    return MakeRecord(AsBytes(Block).first(GetBlockSize()), kBarCodeRecordSize);
}

bool DataFont_BarCode::ReadRecord(ByteSpan record)
{
    if (!TakeRecord(record, AsWritableBytes(Block)))
        return false;
    // The size word follows from the font's kind, whatever the record held.
    Block.Linear.Size = GetBlockSize();  // the first word of either layout
    return true;
}

BarCodeSymbology DataFont_BarCode::GetSymbology() const
{
    return static_cast<BarCodeSymbology>(IsLinear() ? Block.Linear.Symbology : Block.TwoDimensional.Symbology);
}

void DataFont_BarCode::SetSymbology(BarCodeSymbology symbology)
{
    // These getters pick the layout by the current kind, so they must run before SetKind.
    const uint16_t option = GetOption();
    const int moduleWidthMils = GetModuleWidthMils();
    const HumanReadableText text = GetHumanReadableMode();

    // Linear symbologies share their parameters, whereas each two-dimensional one has its own.
    const bool staysLinear = IsLinear() && !IsTwoDimensional(symbology);
    // ResetBlock takes the size and the defaults from the kind, so the kind changes first. The
    // symbology word is written after the reset, which would clear it.
    SetKind(IsTwoDimensional(symbology) ? DataFontKind::TwoDimensionalBarCode : DataFontKind::LinearBarCode);
    if (!staysLinear)
        ResetBlock();
    (IsLinear() ? Block.Linear.Symbology : Block.TwoDimensional.Symbology) = static_cast<uint16_t>(symbology);

    SetOption(option);
    SetModuleWidthMils(moduleWidthMils);
    SetHumanReadableMode(text);
    // Runs last, as it looks up the symbology just stored.
    SetDefaultParameters();
}

uint16_t DataFont_BarCode::GetOption() const
{
    return IsLinear() ? Block.Linear.Option : Block.TwoDimensional.Option;
}

void DataFont_BarCode::SetOption(uint16_t option)
{
    (IsLinear() ? Block.Linear.Option : Block.TwoDimensional.Option) = option;
}

// Reads the linear layout whatever the kind, so it has a meaning for linear fonts only. A whole
// part of 2 and 50 hundredths give 250.
int DataFont_BarCode::GetRatio() const
{
    return Block.Linear.RatioWhole * kHundredths + Block.Linear.RatioHundredths;
}

void DataFont_BarCode::SetRatio(int ratio)
{
    Block.Linear.RatioWhole = static_cast<uint16_t>(ratio / kHundredths);
    Block.Linear.RatioHundredths = static_cast<uint16_t>(ratio % kHundredths);
}

int DataFont_BarCode::GetModuleWidth() const
{
    return IsLinear() ? Block.Linear.ModuleWidth : Block.TwoDimensional.ModuleWidth;
}

// MulDiv rounds to the nearest whole number, so a round trip can shift the value: 15 mils at 300
// dots per inch are 5 dots, which read back as 17 mils.
int DataFont_BarCode::GetModuleWidthMils() const
{
    return MulDiv(GetModuleWidth(), kMilsPerInch, static_cast<int>(Resolution));
}

void DataFont_BarCode::SetModuleWidthMils(int mils)
{
    (IsLinear() ? Block.Linear.ModuleWidth : Block.TwoDimensional.ModuleWidth) =
        static_cast<uint16_t>(MilsToDots(mils));
}

// Stored documents rely on the guard bars keeping their dots.
void DataFont_BarCode::ChangeResolution(uint32_t resolution)
{
    // Taken before Resolution changes, or the dots would be converted at the wrong scale. 9 dots
    // at 600 dots per inch are 15 mils, which become 18 dots at 1200.
    const int mils = GetModuleWidthMils();
    Resolution = resolution;
    SetModuleWidthMils(mils);
}

HumanReadableText DataFont_BarCode::GetHumanReadableMode() const
{
    if (!(IsLinear() ? Block.Linear.HumanReadable : Block.TwoDimensional.HumanReadable))
        return HumanReadableText::None;
    const bool above = IsLinear() ? Block.Linear.HumanReadableAbove : Block.TwoDimensional.HumanReadableAbove;
    return above ? HumanReadableText::Above : HumanReadableText::Below;
}

void DataFont_BarCode::SetHumanReadableMode(HumanReadableText mode)
{
    uint16_t& shown = IsLinear() ? Block.Linear.HumanReadable : Block.TwoDimensional.HumanReadable;
    uint16_t& above = IsLinear() ? Block.Linear.HumanReadableAbove : Block.TwoDimensional.HumanReadableAbove;
    switch (mode) {
    // The position word is left alone; GetHumanReadableMode does not look at it while the text is
    // off.
    case HumanReadableText::None: shown = false; break;
    case HumanReadableText::Above:
    case HumanReadableText::Below:
        shown = true;
        above = mode == HumanReadableText::Above;
        break;
    }
}

bool DataFont_BarCode::HasFixedModuleWidth(BarCodeSymbology symbology)
{
    return GetFixedModuleWidthMils(symbology).has_value();
}

std::span<const BarCodeSymbology> DataFont_BarCode::GetSymbologyOrder()
{
    return kDisplayOrder;
}

uint16_t DataFont_BarCode::GetBlockSize() const
{
    return IsLinear() ? sizeof(LinearBarCodeBlock) : sizeof(TwoDimensionalBarCodeBlock);
}

int DataFont_BarCode::MilsToDots(int mils) const
{
    return MulDiv(mils, static_cast<int>(Resolution), kMilsPerInch);
}

void DataFont_BarCode::ResetBlock()
{
    Block.Linear = {.Size = GetBlockSize()};  // the larger layout, so it clears both
    if (IsLinear()) {
        // At 600 dots per inch, 65 mils become 39 dots.
        Block.Linear.GuardBarLength = MilsToDots(kDefaultGuardBarMils);
        Block.Linear.SecondCheckDigit = true;
        std::ranges::fill(Block.Linear.Parameters, 1);
    }
}

// Linear symbologies other than Code 128 and Codabar keep their parameters. A two-dimensional one
// that the table lacks keeps the zeros from ResetBlock.
void DataFont_BarCode::SetDefaultParameters()
{
    const BarCodeSymbology symbology = GetSymbology();
    const auto defaults = std::ranges::find(kTwoDimensionalDefaults, symbology, &TwoDimensionalDefaults::Symbology);
    if (defaults != std::end(kTwoDimensionalDefaults)) {
        Block.TwoDimensional.ParameterA = defaults->ParameterA;
        std::ranges::copy(defaults->Parameters, Block.TwoDimensional.Parameters);
    } else if (symbology == Code128) {
        // Clears what another symbology left, such as Codabar's 'a'. A start character of 0 counts
        // as an old code, for which GetCode128Mode returns Auto.
        Block.Linear.StartCharacter = Block.Linear.StopCharacter = 0;
    } else if (symbology == Codabar) {
        Block.Linear.StartCharacter = Block.Linear.StopCharacter = kDefaultCodabarGuard;
    }
}
