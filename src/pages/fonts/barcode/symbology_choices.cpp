// The items of the lists on the symbology option pages.
#include "pages/fonts/barcode/symbology_choices.h"

#include "core/common_ids.h"
#include "fonts/datafonts/barcode_font.h"
#include "fonts/datafonts/barcode_parameters.h"
#include "model/barcode/barcode_options.h"
#include "pages/fonts/barcode/barcode_words_ids.h"
#include "pages/fonts/barcode/symbology_page_ids.h"
#include "pages/fonts/font_ids.h"

#include <initializer_list>

namespace SymbologyChoice {
namespace {

// An item that is listed when the option word has a bit.
struct OptionalChoice {
    // Offered tests this against the whole option word; one common bit is enough to list the item.
    uint32_t Bit;
    Choice Item;
};

// The result follows the order of the candidates, not that of the bits, and is empty when no bit
// matches.
Choices Offered(uint32_t options, std::initializer_list<OptionalChoice> candidates)
{
    Choices choices;
    for (const auto& [bit, item] : candidates) {
        if (options & bit)
            choices.push_back(item);
    }
    return choices;
}

// The first list is taken by value so that it can be extended and returned. Sums of lists
// therefore read in display order, and an empty part adds nothing.
Choices operator+(Choices first, const Choices& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Turns a part that does not apply into an empty list, so that it drops out of a sum.
Choices OnlyIf(bool offered, const Choices& choices)
{
    return offered ? choices : Choices();
}

// Options for which 0 is a real setting pass their own number for automatic.
Choices Automatic(int value = kAutomatic)
{
    return {{IDS_AUTOMATIC, value}};
}

Choices Numbers(std::initializer_list<int> numbers)
{
    Choices choices;
    for (const int number : numbers)
        choices.push_back({OString(number), number});
    return choices;
}

// Both ends are included: a range from 1 to 10 with the unit " X" gives ten items, "1 X" to "10
// X", with the plain numbers 1 to 10 as values.
Choices NumberRange(int first, int last, const char* unit = "")
{
    Choices choices;
    for (int number = first; number <= last; ++number)
        choices.push_back({OString(number) + unit, number});
    return choices;
}

// The name texts must have consecutive ids in the order of the enumeration. The value is passed
// separately because a list may number the symbologies in its own way.
Choice SymbologyName(BarCodeSymbology symbology, int value)
{
    return {IDS_FIRST_SYMBOLOGY + static_cast<int>(symbology), value};
}

Choice Code128Choice(unsigned textId, Code128Mode mode)
{
    return {textId, static_cast<int>(mode)};
}

}  // namespace

Choices CodabarGuards()
{
    // The stored word is the character code of the small letter, so "a" is kept as 97.
    return {{"a", 'a'}, {"b", 'b'}, {"c", 'c'}, {"d", 'd'}};
}

Choices JapanPostOptions()
{
    return {{IDS_JAPAN_POST_STANDARD, 0}, {IDS_JAPAN_POST_PRIORITY, 1}};
}

Choices AddOns(uint32_t twoDigitOptions, uint32_t fiveDigitOptions)
{
    using namespace SupplementalCaps;
    // An add-on counts as available when at least one of these five bits is set.
    constexpr uint32_t kAttachable = kAttached1 | kAttached2 | kAttached3 | kAttached4 | kAttached5;
    const bool two = twoDigitOptions & kAttachable;
    const bool five = fiveDigitOptions & kAttachable;
    // Automatic needs both lengths, since with one there is nothing to choose between. None is
    // listed in every case, so a list of one item means that no add-on is available, which FillUpc
    // relies on.
    return OnlyIf(two && five, Automatic(BarCodeSupplement::kEither)) + Choices{{IDS_NONE, BarCodeSupplement::kNone}} +
           OnlyIf(two, {{IDS_ADD_ON_TWO_DIGITS, BarCodeSupplement::kTwoDigits}}) +
           OnlyIf(five, {{IDS_ADD_ON_FIVE_DIGITS, BarCodeSupplement::kFiveDigits}});
}

// A printer that takes manually encoded data can be given every other mode that way.
Choices Code128Modes(uint32_t options)
{
    using enum Code128Mode;
    // The bit takes something away when it is set. An option word of 0 therefore gives all six
    // modes, while a word with this bit alone leaves only the automatic one.
    const bool manual = !(options & Code128Caps::kNoManualEncoding);
    const Choices fixedSets{Code128Choice(IDS_CODE128_SET_A, FixedA), Code128Choice(IDS_CODE128_SET_B, FixedB),
                            Code128Choice(IDS_CODE128_SET_C, FixedC)};
    return Automatic(static_cast<int>(Auto)) +
           OnlyIf(manual || (options & Code128Caps::kAutoAEncoding), {Code128Choice(IDS_CODE128_AUTOMATIC_A, AutoA)}) +
           OnlyIf(manual || (options & Code128Caps::kFixedEncoding), fixedSets) +
           OnlyIf(manual, {Code128Choice(IDS_MANUAL, Manual)});
}

Choices Pdf417CorrectionLevels(uint32_t options)
{
    // Level 0 is a real level, so automatic has a value of its own here; kAutomatic is 0 and would
    // be mistaken for it.
    return OnlyIf(options & Pdf417Caps::kAutoCorrectionLevel, Automatic(Pdf417Parameter::kAutoCorrectionLevel)) +
           NumberRange(0, 8);
}

Choices Pdf417Columns(uint32_t options)
{
    return OnlyIf(options & Pdf417Caps::kAutoColumns, Automatic()) + NumberRange(1, 30);
}

Choices Pdf417RowHeights()
{
    return NumberRange(1, 10, " X");
}

Choices MicroPdf417Columns(uint32_t options)
{
    // This bit works the other way round from kAutoColumns: when it is set, the automatic item is
    // missing.
    return OnlyIf(!(options & MicroPdf417Caps::kNoAutoSize), Automatic()) + NumberRange(1, 4);
}

// The permitted row counts depend on the width, so the list must be filled again when the columns
// change. A count that suits one width may be missing for another: 28 exists for one column only.
// Automatic columns leave only automatic rows, and a width outside 0 to 4 gives an empty list.
Choices MicroPdf417Rows(int columns)
{
    switch (columns) {
    case kAutomatic: return Automatic();
    case 1: return Numbers({11, 14, 17, 20, 24, 28});
    case 2: return Numbers({8, 11, 14, 17, 20, 23, 26});
    case 3: return Numbers({6, 8, 10, 12, 15, 20, 26, 32, 38, 44});
    case 4: return Numbers({4, 6, 8, 10, 12, 15, 20, 26, 32, 38, 44});
    default: return {};
    }
}

Choices StackedRowHeights()
{
    return NumberRange(1, 20, " X");
}

Choices RssTypes(uint32_t options)
{
    // Rss and Composite share this list, so the word can come from either record. The RSS types
    // are stored as 0 to 6 and the composite kinds as 16 to 21, which keeps the two groups apart
    // in the font.
    return Offered(options, {{RssCaps::kRss14, {IDS_FIRST_RSS_TYPE, 0}},
                             {RssCaps::kTruncated, {IDS_FIRST_RSS_TYPE + 1, 1}},
                             {RssCaps::kStacked, {IDS_FIRST_RSS_TYPE + 2, 2}},
                             {RssCaps::kOmnidirectional, {IDS_FIRST_RSS_TYPE + 3, 3}},
                             {RssCaps::kLimited, {IDS_FIRST_RSS_TYPE + 4, 4}},
                             {RssCaps::kExpanded, {IDS_FIRST_RSS_TYPE + 5, RssParameter::kExpanded}},
                             {RssCaps::kExpandedStacked, {IDS_FIRST_RSS_TYPE + 6, 6}},
                             {CompositeCaps::kEan8, SymbologyName(BarCodeSymbology::Ean8, 16)},
                             {CompositeCaps::kEan13, SymbologyName(BarCodeSymbology::Ean13, 17)},
                             {CompositeCaps::kUpcA, SymbologyName(BarCodeSymbology::UpcA, 18)},
                             {CompositeCaps::kUpcE, SymbologyName(BarCodeSymbology::UpcE, 19)},
                             {CompositeCaps::kCode128CcAB, {IDS_COMPOSITE_CODE128_CC_AB, 20}},
                             {CompositeCaps::kCode128CcC, {IDS_COMPOSITE_CODE128_CC_C, 21}}});
}

Choices RssSegments(uint32_t options)
{
    // Without the bit, Automatic is the only item.
    return Automatic() +
           OnlyIf(options & RssCaps::kManualSegmentsPerRow, Numbers({2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}));
}

Choices CodeOneVersions()
{
    // Automatic takes 0, so the size of the list before each addition is the number of the next
    // version: A gets 1, H gets 8, S10 gets 9 and T48 gets 14. Moving a version would change the
    // meaning of the numbers in stored fonts.
    Choices choices = Automatic();
    for (const char* version : {"A", "B", "C", "D", "E", "F", "G", "H", "S10", "S20", "S30", "T16", "T32", "T48"})
        choices.push_back({version, static_cast<int>(choices.size())});
    return choices;
}

Choices MaxiCodeModes(uint32_t options)
{
    return Offered(options, {{MaxiCodeCaps::kMode2, {IDS_MAXICODE_MODE_2, 2}},
                             {MaxiCodeCaps::kMode3, {IDS_MAXICODE_MODE_3, 3}},
                             {MaxiCodeCaps::kMode4, {IDS_MAXICODE_MODE_4, 4}},
                             {MaxiCodeCaps::kMode6, {IDS_MAXICODE_MODE_6, 6}}});
}

Choices QrModels(uint32_t options)
{
    return Offered(options, {{QrCodeCaps::kModel1, {"1", 1}}, {QrCodeCaps::kModel2, {"2", 2}}});
}

Choices QrMasks(uint32_t options)
{
    // Masks 0 to 7 are all real patterns, so neither automatic nor none can use kAutomatic, which
    // would read as mask 0.
    const Choices manualMasks = NumberRange(0, 7) + Choices{{IDS_NONE, QrCodeParameter::kNoMask}};
    return OnlyIf(options & QrCodeCaps::kManualMask, manualMasks) +
           OnlyIf(options & QrCodeCaps::kAutoMask, Automatic(QrCodeParameter::kAutoMask));
}

Choices QrInputModes(uint32_t options)
{
    const Choices manualModes{{IDS_QR_INPUT_NUMERIC, 'N'},
                              {IDS_QR_INPUT_ALPHANUMERIC, QrCodeParameter::kAlphanumericInput},
                              {IDS_QR_INPUT_KANJI, 'K'},
                              {IDS_QR_INPUT_BINARY, 'B'},
                              {IDS_QR_INPUT_MIXED, 'M'}};
    return OnlyIf(options & QrCodeCaps::kAutoMode, Automatic()) +
           OnlyIf(options & QrCodeCaps::kManualMode, manualModes);
}

// Micro QR symbols have no level H.
Choices QrCorrectionLevels(bool micro)
{
    return Choices{{IDS_QR_CORRECTION_L, 'L'}, {IDS_QR_CORRECTION_M, 'M'}, {IDS_QR_CORRECTION_Q, 'Q'}} +
           OnlyIf(!micro, {{IDS_QR_CORRECTION_H, 'H'}});
}

Choices DataMatrixCorrectionLevels(uint32_t options)
{
    // Position n belongs to the bit n places above kEcc000 and to the nth text after the first, so
    // the table, the bits and the texts must keep one order. Position 4, for example, stands for
    // level 60.
    constexpr int kLevelOfBit[] = {0,  10,  40,  50,  60,  70,  80,
                                   90, 100, 110, 120, 130, 140, DataMatrixParameter::kEcc200};
    Choices choices;
    for (int bit = 0; bit < std::ssize(kLevelOfBit); ++bit) {
        // The shift is done before the bitwise and, so each pass tests a single bit.
        if (options & DataMatrixCaps::kEcc000 << bit)
            choices.push_back({IDS_FIRST_DATA_MATRIX_CORRECTION + bit, kLevelOfBit[bit]});
    }
    return choices;
}

Choices DataMatrixFormats()
{
    constexpr int kFormatCount = 6;
    Choices choices = Automatic();
    // Format 1 uses the first text, hence the minus one; 0 is left to Automatic.
    for (int format = 1; format <= kFormatCount; ++format)
        choices.push_back({IDS_FIRST_DATA_MATRIX_FORMAT + format - 1, format});
    return choices;
}

Choices DataMatrixFunctionCodes(uint32_t options)
{
    const Choices usualCodes{
        {IDS_DATA_MATRIX_FUNCTION_1, 1}, {IDS_DATA_MATRIX_FUNCTION_5, 5}, {IDS_DATA_MATRIX_FUNCTION_6, 6}};
    // The order matters because the first item serves as the replacement. That is 1 as a rule, but
    // kNoFunctionCode1 removes 5 and 6 along with 1, and then 3 comes first if it is offered. The
    // list can also be empty.
    return OnlyIf(!(options & DataMatrixCaps::kNoFunctionCode1), usualCodes) +
           OnlyIf(options & DataMatrixCaps::kFunctionCode3, {{IDS_DATA_MATRIX_FUNCTION_3, 3}});
}

Choices DataMatrixShapes()
{
    return {{IDS_DATA_MATRIX_SQUARE, DataMatrixParameter::kSquare},
            {IDS_DATA_MATRIX_RECTANGLE, DataMatrixParameter::kRectangle}};
}

Choices AztecCorrectionLevels()
{
    // The percent sign is part of the text only; the value is the bare number.
    return Automatic() + NumberRange(1, 99, "%");
}

Choices AztecLayers()
{
    return Automatic() + NumberRange(1, 32);
}

Choices AztecSymbolTypes()
{
    return Automatic() +
           Choices{{IDS_AZTEC_COMPACT, AztecParameter::kCompact}, {IDS_AZTEC_FULL_RANGE, AztecParameter::kFullRange}};
}

}  // namespace SymbologyChoice
