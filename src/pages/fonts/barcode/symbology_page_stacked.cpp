// ppBarFontSymbology: the controls of the symbologies that stack rows of bars.
#include "fonts/datafonts/barcode_parameters.h"
#include "model/barcode/barcode_options.h"
#include "pages/fonts/barcode/symbology_choices.h"
#include "pages/fonts/barcode/symbology_page.h"
#include "pages/fonts/barcode/symbology_page_ids.h"

namespace {

// For a printer that cannot choose these by itself.
constexpr int kUsualPdf417CorrectionLevel = 2;
constexpr int kUsualPdf417Columns = 1;
constexpr int kUsualMicroPdf417Columns = 2;

}  // namespace

void ppBarFontSymbology::FillPdf417()
{
    using namespace Pdf417Parameter;
    using namespace SymbologyChoice;
    // These replacements come before the lists are filled, so that the lists select the settled
    // values. An automatic correction level becomes 2 and automatic columns become 1 if the
    // printer does not offer them.
    if (!Offers(Pdf417Caps::kAutoCorrectionLevel))
        ReplaceParameter(kCorrectionLevel, kAutoCorrectionLevel, kUsualPdf417CorrectionLevel);
    if (!Offers(Pdf417Caps::kAutoColumns))
        ReplaceParameter(kColumns, kAutomatic, kUsualPdf417Columns);

    FillChoices(*this, IDC_PDF417_CORRECTION, Pdf417CorrectionLevels(m_options), GetParameter(kCorrectionLevel));
    FillChoices(*this, IDC_PDF417_ROW_HEIGHT, Pdf417RowHeights(), GetParameter(kRowHeight));
    FillChoices(*this, IDC_PDF417_COLUMNS, Pdf417Columns(m_options), GetParameter(kColumns));
    // This capability tells what is lacking, hence the negation.
    ShowCheckBox(IDC_PDF417_TRUNCATED, !Offers(Pdf417Caps::kNoTruncated), GetParameter(kTruncated) != 0);
}

void ppBarFontSymbology::FillMicroPdf417()
{
    using namespace MicroPdf417Parameter;
    using namespace SymbologyChoice;
    // Here too the capability is a negative one: having it means that automatic columns must
    // become 2.
    if (Offers(MicroPdf417Caps::kNoAutoSize))
        ReplaceParameter(kColumns, kAutomatic, kUsualMicroPdf417Columns);

    FillChoices(*this, IDC_PDF417_ROW_HEIGHT, Pdf417RowHeights(), GetParameter(kRowHeight));
    // The rows are not filled here because their choices depend on the columns; UpdateMicroPdf417
    // does that.
    FillChoices(*this, IDC_MICRO_PDF417_COLUMNS, MicroPdf417Columns(m_options), GetParameter(kColumns));
}

void ppBarFontSymbology::UpdateMicroPdf417()
{
    using namespace MicroPdf417Parameter;
    const int columns = GetParameter(kColumns);
    // After a change of columns the stored number of rows may no longer be among the choices. The
    // first one is then selected, and its value is read back from the list and stored, in that
    // order.
    if (!FillChoices(*this, IDC_MICRO_PDF417_ROWS, SymbologyChoice::MicroPdf417Rows(columns), GetParameter(kRows))) {
        SetComboSelection(IDC_MICRO_PDF417_ROWS, 0);
        SetParameter(kRows, GetChosenValue(*this, IDC_MICRO_PDF417_ROWS));
    }
    // With automatic columns there is no number of rows for the user to choose.
    EnableWithLabel(*this, IDC_MICRO_PDF417_ROWS, IDC_MICRO_PDF417_ROWS_LABEL, columns != SymbologyChoice::kAutomatic);
}

void ppBarFontSymbology::FillStackedCode()
{
    // Code 49 has a list of its own, and any other symbology that gets here uses the one of Code
    // 16K. Both show the same parameter word.
    const int listId =
        m_font->GetSymbology() == BarCodeSymbology::Code49 ? IDC_CODE49_ROW_HEIGHT : IDC_CODE16K_ROW_HEIGHT;
    FillChoices(*this, listId, SymbologyChoice::StackedRowHeights(), GetParameter(StackedCodeParameter::kRowHeight));
}

void ppBarFontSymbology::FillRss()
{
    using namespace RssParameter;
    using namespace SymbologyChoice;
    FillChoices(*this, IDC_RSS_TYPE, RssTypes(m_options), GetParameter(kType));
    // Without manual segments the list shows automatic, but the stored number is not changed.
    FillChoices(*this, IDC_RSS_SEGMENTS, RssSegments(m_options),
                Offers(RssCaps::kManualSegmentsPerRow) ? GetParameter(kSegmentsPerRow) : kAutomatic);
    EnableWithLabel(*this, IDC_RSS_SEPARATOR, IDC_RSS_SEPARATOR_LABEL, false);
}

void ppBarFontSymbology::UpdateRss()
{
    const bool expanded = GetParameter(RssParameter::kType) == RssParameter::kExpanded;
    // The segments matter for the expanded type alone, so this has to be decided again whenever
    // the type changes.
    EnableWithLabel(*this, IDC_RSS_SEGMENTS, IDC_RSS_SEGMENTS_LABEL,
                    expanded && Offers(RssCaps::kManualSegmentsPerRow));
}
