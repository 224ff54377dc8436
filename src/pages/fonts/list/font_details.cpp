// The panes that describe a font, one labelled line for each fact.
#include "pages/fonts/list/font_details.h"

#include "pages/fonts/list/font_details_ids.h"
#include "toolkit/color.h"

void UEdit_Details::Attach(UDialog* dialog, unsigned controlId)
{
    constexpr int kLeftMargin = 2;  // pixels

    UEdit::Attach(dialog, controlId);
    SetBackgroundColor(UColor::kLightFace);
    SetLeftMargin(kLeftMargin);
}

// A new text may bring a new paragraph format, so the tab stop is set each time.
void UEdit_Details::SetDetails(const OString& text)
{
    constexpr int kValueColumn[] = {80};  // points

    SetText(text);
    SetTabStops(kValueColumn);
}

void FontDetails::AddLine(unsigned label, const ULocaleString& value)
{
    Append(m_dialog.LoadString(label), value);
}

void FontDetails::AddLineWithColon(unsigned label, const ULocaleString& value)
{
    Append(m_dialog.LoadString(label) + ":", value);
}

void FontDetails::AddLocation(const FontDownloadOptions& options, uint32_t location)
{
    const int index = options.LocationIDs.Find(static_cast<int>(location));
    if (index != kNotFound)
        AddLine(IDS_LABEL_LOCATION, options.LocationNames[index]);
}

void FontDetails::AddStorage(const FontDownloadOptions& options, const OptionalFontInfo& font)
{
    if (options.MakeShortName)
        AddLine(IDS_LABEL_FILE_NAME, font.FileName);
    if (options.QueryFileID)
        AddLine(IDS_LABEL_FONT_ID, font.FontID);
    AddLocation(options, font.Location);
}

void FontDetails::Append(const OString& label, const ULocaleString& value)
{
    m_text += label + "\t" + value.Resolve(&m_dialog);
    m_text.AppendNewLine();
}

unsigned FontFormatString(bool isBitmap)
{
    return isBitmap ? IDS_FONT_BITMAP : IDS_FONT_SCALABLE;
}
