// Tests a bar-code font against the capabilities of a printer model, and fits it to them.
#include "fonts/datafonts/barcode_font.h"

#include "fonts/datafonts/barcode_parameters.h"
#include "fonts/datafonts/barcode_symbologies.h"
#include "model/barcode/barcode_options.h"
#include "model/capability_table.h"
#include "model/printer_model.h"

#include <algorithm>

namespace {

using Parameters = decltype(TwoDimensionalBarCodeBlock::Parameters);

// Decides whether a printer model can print a bar-code font, and fits the font to the model.
// IsSupportedByModel and ApplyModel both start from the model's capability record for the font's
// symbology, where flags of 0 mean that the model lacks it. The first then compares the font's
// parameters with the option bits, through tables of values and bits and small helpers, and
// changes nothing. The second rewrites the module width, the text mode, the Code 128 mode and the
// character set but leaves other parameters alone, so a font can still be unsupported afterwards.
constexpr uint8_t kBarCodeCharSets[] = {
    ANSI_CHARSET,        DEFAULT_CHARSET, SHIFTJIS_CHARSET, HANGUL_CHARSET,     GB2312_CHARSET,
    CHINESEBIG5_CHARSET, GREEK_CHARSET,   TURKISH_CHARSET,  VIETNAMESE_CHARSET, HEBREW_CHARSET,
    ARABIC_CHARSET,      BALTIC_CHARSET,  RUSSIAN_CHARSET,  THAI_CHARSET,       EASTEUROPE_CHARSET,
};

// A ratio of wide to narrow bars and the option bit that offers it. The 64-bit members make the
// products in IsRatioSupported 64 bits wide, so large widths do not overflow.
struct FixedRatio {
    int64_t Wide, Narrow;
    uint32_t Option;
};

constexpr FixedRatio kFixedRatios[] = {
    {2, 1, RatioCaps::k2To1},   {11, 5, RatioCaps::k11To5}, {9, 4, RatioCaps::k9To4},   {7, 3, RatioCaps::k7To3},
    {12, 5, RatioCaps::k12To5}, {5, 2, RatioCaps::k5To2},   {13, 5, RatioCaps::k13To5}, {8, 3, RatioCaps::k8To3},
    {11, 4, RatioCaps::k11To4}, {14, 5, RatioCaps::k14To5}, {3, 1, RatioCaps::k3To1},
};

// A value of a parameter, and the bit with which a model offers it.
struct Choice {
    uint16_t Value;
    uint32_t Option;
};

constexpr Choice kDataMatrixLevels[] = {
    {0, DataMatrixCaps::kEcc000},   {10, DataMatrixCaps::kEcc010},  {40, DataMatrixCaps::kEcc040},
    {50, DataMatrixCaps::kEcc050},  {60, DataMatrixCaps::kEcc060},  {70, DataMatrixCaps::kEcc070},
    {80, DataMatrixCaps::kEcc080},  {90, DataMatrixCaps::kEcc090},  {100, DataMatrixCaps::kEcc100},
    {110, DataMatrixCaps::kEcc110}, {120, DataMatrixCaps::kEcc120}, {130, DataMatrixCaps::kEcc130},
    {140, DataMatrixCaps::kEcc140}, {200, DataMatrixCaps::kEcc200},
};
constexpr Choice kMaxiCodeModes[] = {
    {2, MaxiCodeCaps::kMode2}, {3, MaxiCodeCaps::kMode3}, {4, MaxiCodeCaps::kMode4},
    {5, MaxiCodeCaps::kMode5}, {6, MaxiCodeCaps::kMode6},
};
constexpr Choice kQrCodeModels[] = {{1, QrCodeCaps::kModel1}, {2, QrCodeCaps::kModel2}};
constexpr Choice kRssTypes[] = {
    {0, RssCaps::kRss14},   {1, RssCaps::kTruncated}, {2, RssCaps::kStacked},         {3, RssCaps::kOmnidirectional},
    {4, RssCaps::kLimited}, {5, RssCaps::kExpanded},  {6, RssCaps::kExpandedStacked},
};
constexpr Choice kCompositeTypes[] = {
    {16, CompositeCaps::kEan8}, {17, CompositeCaps::kEan13},       {18, CompositeCaps::kUpcA},
    {19, CompositeCaps::kUpcE}, {20, CompositeCaps::kCode128CcAB}, {21, CompositeCaps::kCode128CcC},
};

const BarCodeCapabilities& CapabilitiesOf(const PrinterModel& model, BarCodeSymbology symbology)
{
    return CapabilityTable::RecordAt(model.GetCapabilitiesData(), symbology);
}

// A value that is none of the choices passes.
bool Allows(uint32_t options, std::span<const Choice> choices, uint16_t value)
{
    // For example, Data Matrix level 200 needs kEcc200, whereas 55 is not listed and passes.
    const auto choice = std::ranges::find(choices, value, &Choice::Value);
    return choice == choices.end() || (options & choice->Option);
}

// A model that offers manual encoding can produce every other.
bool OffersCode128Mode(uint32_t options, Code128Mode mode)
{
    const bool offersManual = !(options & Code128Caps::kNoManualEncoding);
    switch (mode) {
    case Code128Mode::Auto: return true;
    case Code128Mode::Manual: return offersManual;
    case Code128Mode::AutoA: return offersManual || (options & Code128Caps::kAutoAEncoding);
    case Code128Mode::FixedA:
    case Code128Mode::FixedB:
    case Code128Mode::FixedC: return offersManual || (options & Code128Caps::kFixedEncoding);
    }
    // Reached by the numbers 6 to 15, which the four mode bits can hold but which name no mode;
    // NormalizeCode128 then replaces them.
    return false;
}

bool CanAttach(const PrinterModel& model, BarCodeSymbology supplemental)
{
    using namespace SupplementalCaps;
    constexpr uint32_t kAnyPosition = kAttached1 | kAttached2 | kAttached3 | kAttached4 | kAttached5;
    return CapabilitiesOf(model, supplemental).options & kAnyPosition;
}

// The answer comes from the records of the two supplemental symbologies, not from that of the UPC
// or EAN code itself. A value outside the three cases passes.
bool AllowsSupplement(const PrinterModel& model, uint16_t supplement)
{
    const bool twoDigits = CanAttach(model, BarCodeSymbology::Supplemental2);
    const bool fiveDigits = CanAttach(model, BarCodeSymbology::Supplemental5);
    switch (supplement) {
    case BarCodeSupplement::kTwoDigits: return twoDigits;
    case BarCodeSupplement::kFiveDigits: return fiveDigits;
    case BarCodeSupplement::kEither: return twoDigits && fiveDigits;
    default: return true;
    }
}

// Words below kFunctionCodeUsed pass without a look at the options. Otherwise the low byte is the
// code and, unlike in Allows, an unknown one is refused.
bool AllowsFunctionCode(uint32_t options, uint16_t word)
{
    enum FunctionCode : uint8_t { kFnc1 = 1, kFnc3 = 3, kMacro05 = 5, kMacro06 = 6 };
    if (word < DataMatrixParameter::kFunctionCodeUsed)
        return true;
    switch (LOBYTE(word)) {
    case kFnc3: return options & DataMatrixCaps::kFunctionCode3;
    case kFnc1:
    case kMacro05:
    case kMacro06: return !(options & DataMatrixCaps::kNoFunctionCode1);
    default: return false;
    }
}

bool AllowsDataMatrix(uint32_t options, const Parameters& parameters)
{
    return Allows(options, kDataMatrixLevels, parameters[DataMatrixParameter::kErrorCorrection]) &&
           !(options & DataMatrixCaps::kNoAutoSize) &&
           AllowsFunctionCode(options, parameters[DataMatrixParameter::kFunctionCode]);
}

bool AllowsMicroPdf417(uint32_t options, const Parameters& parameters)
{
    const bool needsAutoSize = parameters[MicroPdf417Parameter::kColumns] == 0;
    return !(needsAutoSize && (options & MicroPdf417Caps::kNoAutoSize)) && AllowsDataMatrix(options, parameters);
}

// A mask number from kAutoMask up needs no option bit; a lower one is a manual mask, which the
// model must offer.
bool AllowsQrMask(uint32_t options, const Parameters& parameters)
{
    return parameters[QrCodeParameter::kMask] >= QrCodeParameter::kAutoMask || (options & QrCodeCaps::kManualMask);
}

// Linear symbologies come here too and end in the default case. Their block has the other layout,
// so a case added for one must not read these parameters.
bool AllowsTwoDimensionalParameters(BarCodeSymbology symbology, uint32_t options, const Parameters& parameters)
{
    using enum BarCodeSymbology;
    switch (symbology) {
    case Pdf417: return !(parameters[Pdf417Parameter::kTruncated] && (options & Pdf417Caps::kNoTruncated));
    case MicroPdf417: return AllowsMicroPdf417(options, parameters);
    case DataMatrix: return AllowsDataMatrix(options, parameters);
    case MaxiCode: return Allows(options, kMaxiCodeModes, parameters[MaxiCodeParameter::kMode]);
    case QrCode:
        return Allows(options, kQrCodeModels, parameters[QrCodeParameter::kModel]) && AllowsQrMask(options, parameters);
    case MicroQrCode: return AllowsQrMask(options, parameters);
    case Rss: return Allows(options, kRssTypes, parameters[RssParameter::kType]);
    case Composite:
        // The two lists share no value, and Allows passes what a list lacks, so only one of the
        // calls can refuse: 17 passes the first and needs kEan13 in the second.
        return Allows(options, kRssTypes, parameters[RssParameter::kType]) &&
               Allows(options, kCompositeTypes, parameters[RssParameter::kType]);
    default: return true;
    }
}

}  // namespace

bool DataFont_BarCode::IsSupportedByModel(const PrinterModel& model) const
{
    using enum BarCodeSymbology;
    const BarCodeCapabilities& capabilities = CapabilitiesOf(model, GetSymbology());
    if (capabilities.flags == 0)
        return false;

    switch (GetSymbology()) {
    case Code128:
        // An unknown mode is no reason to lose the font: NormalizeCode128 replaces it.
        return GetCode128Mode() > Code128Mode::FixedC || OffersCode128Mode(capabilities.options, GetCode128Mode());
    case UpcA:
    case UpcE:
    case Ean13:
    case Ean8: return AllowsSupplement(model, Block.Linear.Supplement);
    default:
        return AllowsTwoDimensionalParameters(GetSymbology(), capabilities.options, Block.TwoDimensional.Parameters);
    }
}

void DataFont_BarCode::ApplyModel(const PrinterModel& model)
{
    const BarCodeSymbology symbology = GetSymbology();
    if (CapabilitiesOf(model, symbology).flags == 0)
        return;

    // The width is converted from mils with the font's Resolution, so that must be set before
    // ApplyModel runs.
    if (const std::optional<int> mils = GetFixedModuleWidthMils(symbology))
        SetModuleWidthMils(*mils);
    FitHumanReadableMode(model);
    // Only for Code 128, because NormalizeCode128 can rewrite the start and stop characters, in
    // which a Codabar font keeps its guards.
    if (symbology == BarCodeSymbology::Code128)
        NormalizeCode128(model);
    // SYMBOL_CHARSET and OEM_CHARSET, for example, are not in the list and become ANSI_CHARSET.
    if (std::ranges::count(kBarCodeCharSets, Attributes.CharacterSet) == 0)
        Attributes.CharacterSet = ANSI_CHARSET;
}

// A symbology that cannot have text, or a model that never prints it, leaves None as the only
// choice. A model that always prints it takes None away, and the two positions come from their own
// bits.
HumanReadableChoices DataFont_BarCode::GetHumanReadableChoices(const PrinterModel& model) const
{
    const BarCodeCapabilities& capabilities = CapabilitiesOf(model, GetSymbology());
    if (!CanHaveText(GetSymbology()) || capabilities.hrMode == HumanReadableMode::Never)
        return {.None = true, .Above = false, .Below = false};
    return {.None = capabilities.hrMode != HumanReadableMode::Always,
            .Above = (capabilities.hrOptions & HumanReadableCaps::kAbove) != 0,
            .Below = (capabilities.hrOptions & HumanReadableCaps::kBelow) != 0};
}

void DataFont_BarCode::FitHumanReadableMode(const PrinterModel& model)
{
    using enum HumanReadableText;
    const HumanReadableChoices offered = GetHumanReadableChoices(model);
    const HumanReadableText mode = GetHumanReadableMode();
    // None and Above stay when the model offers them. Otherwise Below is preferred, so a font
    // without text gets it below where the model always prints text and offers that position.
    const bool staysAsItIs = (mode == None && offered.None) || (mode == Above && offered.Above);
    SetHumanReadableMode(staysAsItIs ? mode : offered.Below ? Below : None);
}

void DataFont_BarCode::NormalizeCode128(const PrinterModel& model)
{
    // Must come before the mode is replaced: SetCode128Mode overwrites the start character, after
    // which the font no longer looks old and a flag kept in the stop character would go unread. An
    // old start character of 3 becomes FixedC with start character 233.
    if (HasOldCode128Encoding())
        ConvertOldCode128Encoding();

    const uint32_t options = CapabilitiesOf(model, BarCodeSymbology::Code128).options;
    // A fixed mode on a model with neither manual nor fixed encoding becomes Auto if the model has
    // kAutoEncoding, otherwise FixedB.
    if (!OffersCode128Mode(options, GetCode128Mode()))
        SetCode128Mode(options & Code128Caps::kAutoEncoding ? Code128Mode::Auto : Code128Mode::FixedB);
}

// The ratio is restricted only when the options hold at least one fixed ratio and not kVariable;
// with neither, any ratio passes.
bool DataFont_BarCode::IsRatioSupported(int narrow, int wide, uint32_t options)
{
    const auto isOffered = [options](const FixedRatio& ratio) { return (options & ratio.Option) != 0; };
    if ((options & RatioCaps::kVariable) || std::ranges::none_of(kFixedRatios, isOffered))
        return true;
    return std::ranges::any_of(kFixedRatios, [&](const FixedRatio& ratio) {
        // Cross-multiplied to stay exact in whole numbers: bars of 4 and 10 dots match 5 to 2, as
        // 10 * 2 = 4 * 5.
        return isOffered(ratio) && wide * ratio.Narrow == narrow * ratio.Wide;
    });
}
