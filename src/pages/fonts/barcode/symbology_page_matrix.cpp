// ppBarFontSymbology: the controls of the matrix symbologies.
#include "fonts/datafonts/barcode_parameters.h"
#include "model/barcode/barcode_options.h"
#include "pages/fonts/barcode/symbology_choices.h"
#include "pages/fonts/barcode/symbology_page.h"
#include "pages/fonts/barcode/symbology_page_ids.h"

#include <algorithm>

// Fills and refreshes the page's controls for Code One, MaxiCode, QR Code, Data Matrix and Aztec
// from the parameter words of the font. The Fill methods build the lists and check boxes from the
// offered options. Where one control depends on another, as in Data Matrix and Aztec, Fill leaves
// the selection open and an Update method sets it afterwards, so Fill has to run first. Most
// methods just read the words, but the QR input mode and the Data Matrix function code are
// rewritten when the stored value is not on offer.
void ppBarFontSymbology::FillCodeOne()
{
    FillChoices(*this, IDC_CODE_ONE_VERSION, SymbologyChoice::CodeOneVersions(),
                GetParameter(CodeOneParameter::kVersion));
}

void ppBarFontSymbology::FillMaxiCode()
{
    using namespace MaxiCodeParameter;
    FillChoices(*this, IDC_MAXICODE_MODE, SymbologyChoice::MaxiCodeModes(m_options), GetParameter(kMode));
    ShowCheckBox(IDC_MAXICODE_ZIPPER, Offers(MaxiCodeCaps::kZipperBlock), GetParameter(kZipperBlock) != 0);
    ShowCheckBox(IDC_MAXICODE_CONTRAST, Offers(MaxiCodeCaps::kContrastBlock), GetParameter(kContrastBlock) != 0);
}

void ppBarFontSymbology::FillQrCode()
{
    using namespace QrCodeParameter;
    using namespace SymbologyChoice;
    const bool micro = m_font->GetSymbology() == BarCodeSymbology::MicroQrCode;
    // Micro QR symbols have no model, so the list is neither filled nor enabled for them, and the
    // stored model stays as it is.
    if (!micro)
        FillChoices(*this, IDC_QR_MODEL, QrModels(m_options), GetParameter(kModel));
    EnableWithLabel(*this, IDC_QR_MODEL, IDC_QR_MODEL_LABEL, !micro);

    // Kept in a variable because the number of masks also decides whether the list is enabled: a
    // single entry leaves nothing to choose.
    const Choices masks = QrMasks(m_options);
    FillChoices(*this, IDC_QR_MASK, masks, GetParameter(kMask));
    EnableWithLabel(*this, IDC_QR_MASK, IDC_QR_MASK_LABEL, masks.size() > 1);

    FillQrInputModes();
    FillChoices(*this, IDC_QR_CORRECTION, QrCorrectionLevels(micro), GetParameter(kErrorCorrection));
}

void ppBarFontSymbology::FillQrInputModes()
{
    using namespace QrCodeParameter;
    const Choices modes = SymbologyChoice::QrInputModes(m_options);
    // A false result means that the stored mode could not be selected. The word is then corrected
    // too, so that the font agrees with what the list shows.
    if (!FillChoices(*this, IDC_QR_INPUT_MODE, modes, GetParameter(kInputMode))) {
        // With manual mode alone the replacement is alphanumeric input; with automatic mode, with
        // both or with neither it is automatic.
        const bool onlyManual = Offers(QrCodeCaps::kManualMode) && !Offers(QrCodeCaps::kAutoMode);
        SetParameter(kInputMode, onlyManual ? kAlphanumericInput : SymbologyChoice::kAutomatic);
        SelectChoice(*this, IDC_QR_INPUT_MODE, GetParameter(kInputMode));
    }
    EnableWithLabel(*this, IDC_QR_INPUT_MODE, IDC_QR_INPUT_MODE_LABEL, modes.size() > 1);
}

void ppBarFontSymbology::FillDataMatrix()
{
    using namespace DataMatrixParameter;
    using namespace SymbologyChoice;
    FillChoices(*this, IDC_DATA_MATRIX_CORRECTION, DataMatrixCorrectionLevels(m_options),
                GetParameter(kErrorCorrection));
    // The format, function and shape lists get no selection yet, since theirs depends on the error
    // correction level, which UpdateDataMatrix looks at.
    FillChoices(*this, IDC_DATA_MATRIX_FORMAT, DataMatrixFormats(), kNotFound);
    FillChoices(*this, IDC_DATA_MATRIX_FUNCTION, DataMatrixFunctionCodes(m_options), kNotFound);
    FillChoices(*this, IDC_DATA_MATRIX_SHAPE, DataMatrixShapes(), kNotFound);
    ShowCheckBox(IDC_DATA_MATRIX_INVERSE, Offers(DataMatrixCaps::kWhiteOnBlack), GetParameter(kInverse) != 0);
}

// ECC 200 has function codes and shapes; the older levels have data formats.
void ppBarFontSymbology::UpdateDataMatrix()
{
    using namespace DataMatrixParameter;
    const bool ecc200 = GetParameter(kErrorCorrection) == kEcc200;
    // Has to come before the function code is read below, because it may replace the stored one.
    if (ecc200)
        FitFunctionCode();

    // The low byte of the word is the code and kFunctionCodeUsed a flag beside it. For the older
    // levels the code counts as 0, which turns off the check box and the list without changing the
    // stored word.
    const int functionCode = ecc200 ? LOBYTE(GetParameter(kFunctionCode)) : 0;
    const bool usesFunction = functionCode != 0 && (GetParameter(kFunctionCode) & kFunctionCodeUsed);
    ShowCheckBox(IDC_DATA_MATRIX_USE_FUNCTION, functionCode != 0, usesFunction);
    EnableControl(IDC_DATA_MATRIX_FUNCTION, usesFunction);
    // An unused code shows as an empty list, though the word still holds it for when the box is
    // checked again.
    SelectChoice(*this, IDC_DATA_MATRIX_FUNCTION, usesFunction ? functionCode : kNotFound);

    EnableWithLabel(*this, IDC_DATA_MATRIX_FORMAT, IDC_DATA_MATRIX_FORMAT_LABEL, !ecc200);
    SelectChoice(*this, IDC_DATA_MATRIX_FORMAT, ecc200 ? kNotFound : GetParameter(kFormat));

    // The shape can be chosen here just when rectangles are offered without the manual kind.
    const bool sizesRectangles = Offers(DataMatrixCaps::kRectangle) && !Offers(DataMatrixCaps::kManualRectangle);
    EnableWithLabel(*this, IDC_DATA_MATRIX_SHAPE, IDC_DATA_MATRIX_SHAPE_LABEL, ecc200 && sizesRectangles);
    // Any stored shape other than the square one shows as a rectangle; the older levels show a
    // square whatever is stored.
    SelectChoice(*this, IDC_DATA_MATRIX_SHAPE, ecc200 && GetParameter(kShape) != kSquare ? kRectangle : kSquare);
}

void ppBarFontSymbology::FitFunctionCode()
{
    const Choices offered = SymbologyChoice::DataMatrixFunctionCodes(m_options);
    const uint16_t stored = GetParameter(DataMatrixParameter::kFunctionCode);
    // Only the low byte is compared, and the flag survives a replacement. If 5 and 7 are offered
    // and 3 is stored as used, the word becomes 5, still used; with nothing offered the code
    // becomes 0.
    if (std::ranges::count(offered, LOBYTE(stored), &Choice::Value) == 0)
        SetFunctionCode(offered.empty() ? 0 : offered.front().Value, stored & DataMatrixParameter::kFunctionCodeUsed);
}

void ppBarFontSymbology::FillAztec()
{
    using namespace SymbologyChoice;
    // These three selections depend on one another and are left to UpdateAztec. The inverse check
    // box stands alone and is set here.
    FillChoices(*this, IDC_AZTEC_CORRECTION, AztecCorrectionLevels(), kNotFound);
    FillChoices(*this, IDC_AZTEC_LAYERS, AztecLayers(), kNotFound);
    FillChoices(*this, IDC_AZTEC_SYMBOL_TYPE, AztecSymbolTypes(), kNotFound);
    SetCheck(IDC_AZTEC_INVERSE, GetParameter(AztecParameter::kOptionFlag) != 0);
}

// Selects all three values again from the words, since a change to one of them can make
// FitAztecParameters rewrite the other two.
void ppBarFontSymbology::UpdateAztec()
{
    using namespace AztecParameter;
    SelectChoice(*this, IDC_AZTEC_CORRECTION, GetParameter(kErrorCorrection));
    SelectChoice(*this, IDC_AZTEC_LAYERS, GetParameter(kLayers));
    SelectChoice(*this, IDC_AZTEC_SYMBOL_TYPE, GetParameter(kSymbolType));
}
