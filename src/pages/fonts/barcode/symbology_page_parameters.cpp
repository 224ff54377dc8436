// ppBarFontSymbology: how the controls of the two-dimensional symbologies change the font's parameter words.
#include "fonts/datafonts/barcode_parameters.h"
#include "pages/fonts/barcode/symbology_choices.h"
#include "pages/fonts/barcode/symbology_page.h"
#include "pages/fonts/barcode/symbology_page_ids.h"

#include <algorithm>

namespace {

// Turns a notification from a control into a change of the font's parameter words. TakeParameter
// looks the control up in a table, reads its value and stores it in the word that the table names.
// The function code word is shared by two controls and is put together separately, and the Aztec
// words are then made to agree with each other. The table also tells whether other controls must
// be refreshed, which TakeParameter leaves in m_dependentsStale.
constexpr int kList = CBN_SELCHANGE;
constexpr int kCheckBox = BN_CLICKED;
constexpr bool kAffectsOthers = true;

// Ties a control to the notification that reports its change and to the word it sets. A row that
// leaves out the last field affects no other control.
struct ParameterControl {
    int Id;
    int Notification;
    int Index;
    bool AffectsOthers = false;
};

// The search stops at the first row with a matching Id, so an Id belongs in one row. Two rows may
// share an Index, as those of the function code do. The indexes of all symbologies refer to the
// same array, so a word has a meaning only together with the font's symbology.
constexpr ParameterControl kParameterControls[] = {
    {IDC_PDF417_CORRECTION, kList, Pdf417Parameter::kCorrectionLevel},
    {IDC_PDF417_TRUNCATED, kCheckBox, Pdf417Parameter::kTruncated},
    {IDC_PDF417_COLUMNS, kList, Pdf417Parameter::kColumns},
    {IDC_PDF417_ROW_HEIGHT, kList, Pdf417Parameter::kRowHeight},
    {IDC_MICRO_PDF417_COLUMNS, kList, MicroPdf417Parameter::kColumns, kAffectsOthers},
    {IDC_MICRO_PDF417_ROWS, kList, MicroPdf417Parameter::kRows},
    {IDC_CODE16K_ROW_HEIGHT, kList, StackedCodeParameter::kRowHeight},
    {IDC_CODE49_ROW_HEIGHT, kList, StackedCodeParameter::kRowHeight},
    {IDC_RSS_TYPE, kList, RssParameter::kType, kAffectsOthers},
    {IDC_RSS_SEGMENTS, kList, RssParameter::kSegmentsPerRow},
    {IDC_CODE_ONE_VERSION, kList, CodeOneParameter::kVersion},
    {IDC_MAXICODE_MODE, kList, MaxiCodeParameter::kMode},
    {IDC_MAXICODE_ZIPPER, kCheckBox, MaxiCodeParameter::kZipperBlock},
    {IDC_MAXICODE_CONTRAST, kCheckBox, MaxiCodeParameter::kContrastBlock},
    {IDC_QR_MODEL, kList, QrCodeParameter::kModel},
    {IDC_QR_MASK, kList, QrCodeParameter::kMask},
    {IDC_QR_CORRECTION, kList, QrCodeParameter::kErrorCorrection},
    {IDC_QR_INPUT_MODE, kList, QrCodeParameter::kInputMode},
    {IDC_DATA_MATRIX_CORRECTION, kList, DataMatrixParameter::kErrorCorrection, kAffectsOthers},
    {IDC_DATA_MATRIX_FORMAT, kList, DataMatrixParameter::kFormat},
    {IDC_DATA_MATRIX_USE_FUNCTION, kCheckBox, DataMatrixParameter::kFunctionCode, kAffectsOthers},
    {IDC_DATA_MATRIX_FUNCTION, kList, DataMatrixParameter::kFunctionCode},
    {IDC_DATA_MATRIX_INVERSE, kCheckBox, DataMatrixParameter::kInverse},
    {IDC_DATA_MATRIX_SHAPE, kList, DataMatrixParameter::kShape},
    {IDC_AZTEC_CORRECTION, kList, AztecParameter::kErrorCorrection, kAffectsOthers},
    {IDC_AZTEC_LAYERS, kList, AztecParameter::kLayers, kAffectsOthers},
    {IDC_AZTEC_SYMBOL_TYPE, kList, AztecParameter::kSymbolType, kAffectsOthers},
    {IDC_AZTEC_INVERSE, kCheckBox, AztecParameter::kOptionFlag},
};

// Both types of Aztec symbol can have this many layers: a compact one has at most, a full-range one at least as many.
constexpr int kAztecBoundaryLayers = 4;

// Finds the type that fits a number of layers: 3 gives compact and 5 full-range. With 4 the
// present type stays, and if that is automatic the result is compact.
int AztecTypeFor(int layers, int presentType)
{
    // Tested ahead of the comparisons because the automatic value is a marker and not a number of
    // layers.
    if (layers == SymbologyChoice::kAutomatic)
        return SymbologyChoice::kAutomatic;
    if (layers == kAztecBoundaryLayers && presentType != SymbologyChoice::kAutomatic)
        return presentType;
    return layers <= kAztecBoundaryLayers ? AztecParameter::kCompact : AztecParameter::kFullRange;
}

// The reverse of AztecTypeFor: keeps the present layers if the type can have them. Compact turns 7
// layers into 1, and full-range turns 2 into 5, while 4 layers suit both and stay.
int AztecLayersFor(int type, int presentLayers)
{
    switch (type) {
    case AztecParameter::kCompact:
        return presentLayers >= 1 && presentLayers <= kAztecBoundaryLayers ? presentLayers : 1;
    case AztecParameter::kFullRange:
        return presentLayers >= kAztecBoundaryLayers ? presentLayers : kAztecBoundaryLayers + 1;
    default: return SymbologyChoice::kAutomatic;
    }
}

}  // namespace

// The index is not checked, so it must be one of the parameter constants of the font's symbology.
uint16_t ppBarFontSymbology::GetParameter(int index) const
{
    return m_font->Block.TwoDimensional.Parameters[index];
}

void ppBarFontSymbology::SetParameter(int index, int value)
{
    // The words have 16 bits: a negative or larger value is cut to fit and reads back as a
    // different number.
    m_font->Block.TwoDimensional.Parameters[index] = static_cast<uint16_t>(value);
}

void ppBarFontSymbology::ReplaceParameter(int index, int unwanted, int replacement)
{
    if (GetParameter(index) == unwanted)
        SetParameter(index, replacement);
}

// Returns false, with nothing changed, for a control that is not in the table or for another of
// its notifications.
bool ppBarFontSymbology::TakeParameter(int id, int code)
{
    const auto control = std::ranges::find(kParameterControls, id, &ParameterControl::Id);
    if (control == std::end(kParameterControls) || control->Notification != code)
        return false;

    const int value = code == kCheckBox ? IsChecked(id) : GetChosenValue(*this, id);
    // Read before the switch overwrites the word; the function code and the comparison below need
    // the old value.
    const uint16_t previous = GetParameter(control->Index);
    switch (id) {
    // Either control changes its own half of the word: the check box keeps the code, and the list
    // keeps the flag.
    case IDC_DATA_MATRIX_USE_FUNCTION: SetFunctionCode(LOBYTE(previous), value != 0); break;
    case IDC_DATA_MATRIX_FUNCTION: SetFunctionCode(value, IsChecked(IDC_DATA_MATRIX_USE_FUNCTION)); break;
    default: SetParameter(control->Index, value);
    }
    // Choosing the same value again must not disturb the other Aztec words. With a correction
    // level set, the layers are automatic; picking automatic layers once more would otherwise
    // clear that level.
    if (value != previous)
        FitAztecParameters(id, value);
    m_dependentsStale = control->AffectsOthers;
    return true;
}

void ppBarFontSymbology::SetFunctionCode(int code, bool used)
{
    // Writes the whole word, so the code must fit in the low byte or it would run into the flag.
    SetParameter(DataMatrixParameter::kFunctionCode, code | (used ? DataMatrixParameter::kFunctionCodeUsed : 0));
}

// An Aztec symbol is given either by its error correction or by its layers and type, which must agree.
void ppBarFontSymbology::FitAztecParameters(int changedId, int value)
{
    using namespace AztecParameter;
    using SymbologyChoice::kAutomatic;
    // Going back to automatic correction leaves the layers and the type alone.
    if (changedId == IDC_AZTEC_CORRECTION && value != kAutomatic) {
        SetParameter(kLayers, kAutomatic);
        SetParameter(kSymbolType, kAutomatic);
    } else if (changedId == IDC_AZTEC_LAYERS) {
        SetParameter(kErrorCorrection, kAutomatic);
        // The new number of layers is already stored by now, while the type is still the old one,
        // which AztecTypeFor needs to settle the case of 4 layers.
        SetParameter(kSymbolType, AztecTypeFor(value, GetParameter(kSymbolType)));
    } else if (changedId == IDC_AZTEC_SYMBOL_TYPE) {
        SetParameter(kErrorCorrection, kAutomatic);
        SetParameter(kLayers, AztecLayersFor(value, GetParameter(kLayers)));
    }
}
