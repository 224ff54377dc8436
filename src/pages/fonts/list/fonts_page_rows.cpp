// The Fonts page: which fonts become rows, their column texts and their order.
#include "core/prtui.h"
#include "fonts/gdi/font_enumeration_cache.h"
#include "foundation/number_text.h"
#include "pages/fonts/font_ids.h"
#include "pages/fonts/list/fonts_page.h"
#include "pages/fonts/list/fonts_page_ids.h"
#include "platform/handles.h"

#include <utility>

namespace {

UniqueDC CreatePrinterContext(const OString& printerName)
{
    return UniqueDC(CreateDCW(nullptr, printerName.WideStr(), nullptr, nullptr));
}

// "Arial", or for a bitmap font "Arial 12" or "Arial 12.5 (150%)".
OString GetDownloadedName(const DownloadedFont& font, const OString& decimalSeparator)
{
    if (!font.IsBitmap())
        return font.GetFullName();

    OString size(font.PointSize / kTenthsPerPoint);
    if (const int tenths = font.PointSize % kTenthsPerPoint; tenths != 0)
        size += "." + OString(tenths);
    if (font.ScaleFactor != kFixedPointOne)
        size += " (" + FormatNumberText(FromFixedPoint(font.ScaleFactor)) + ")";
    size.Replace(".", decimalSeparator);
    return font.GetFullName() + " " + size;
}

}  // namespace

void ppFonts::BuildRows()
{
    m_rows.clear();
    const auto add = [this](uint32_t kind, auto& font) {
        if (m_viewMask & kind)
            m_rows.push_back({kind, &font, GetColumnTexts(font)});
    };

    prtui& owner = GetOwner();
    if (m_viewMask & FontKind::kResident)
        LoadResidentFonts();
    for (ResidentFontInfo& font : m_residentFonts)
        add(FontKind::kResident, font);
    for (DownloadedFont& font : owner.GetDownloadedFontManager())
        add(FontKind::kDownloaded, font);
    for (const AliasFontKind kind : {AliasFontKind::Substitution, AliasFontKind::Alias}) {
        for (AliasFont& font : owner.GetAliasFonts()) {
            if (font.Kind == kind)
                add(FontKindOf(kind), font);
        }
    }
    for (DataFont& font : owner.GetDataFontList()) {
        if (font.IsBarCode())
            add(FontKind::kBarCode, static_cast<DataFont_BarCode&>(font));
    }
    for (DataFont& font : owner.GetDataFontList()) {
        if (font.IsRfid())
            add(FontKind::kRfid, static_cast<DataFont_RFID&>(font));
    }
    for (OptionalFontInfo& font : owner.GetOptionalFonts())
        add(FontKind::kOptional, font);

    SortRows();
}

void ppFonts::LoadResidentFonts()
{
    m_residentFonts.clear();

    FontEnumerationCache deviceFonts;
    deviceFonts.SetDevice(GetPrinterName());
    deviceFonts.SetTypeFilter(FontTypeFilter::kDevice);
    OStringArray faces = deviceFonts.GetFontList();
    faces.Sort();

    const UniqueDC dc = CreatePrinterContext(GetPrinterName());
    for (const OString& face : faces) {
        const std::vector<FontEnumeration> fonts = deviceFonts.GetFonts(face).Fonts;
        if (fonts.empty())
            continue;
        const auto metrics = QueryPrinterFontMetrics(dc.Get(), fonts.front().LogFont, kPrinterFontKindAndFlagsSize);
        if (metrics && metrics->Kind == PrinterFontKind::Resident)
            m_residentFonts.push_back({fonts.front().GetFaceName(), *metrics});
    }
}

// An exchange sort, which settles where equal rows end up. The lists are short.
void ppFonts::SortRows()
{
    for (auto row = m_rows.begin(); row != m_rows.end(); ++row) {
        for (auto later = row + 1; later != m_rows.end(); ++later) {
            if (CompareRows(*row, *later, m_sortColumn) > 0)
                std::swap(*row, *later);
        }
    }
}

int ppFonts::CompareRows(const FontDisplay& a, const FontDisplay& b, FontColumn column) const
{
    const auto compare = [&](OString FontColumnTexts::*text) { return (a.Texts.*text).CompareNoCase(b.Texts.*text); };

    int order = 0;
    if (column == FontColumn::Type)
        order = compare(&FontColumnTexts::Type);
    else if (column == FontColumn::Description)
        order = compare(&FontColumnTexts::Description);
    if (order == 0)
        order = compare(&FontColumnTexts::Name);
    if (order == 0)
        order = compare(&FontColumnTexts::Type);
    return m_sortReverse ? -order : order;
}

FontColumnTexts ppFonts::GetColumnTexts(const ResidentFontInfo& font)
{
    return {StripModelPrefix(font.FaceName), LoadString(IDS_KIND_RESIDENT),
            LoadString(FontFormatString(font.Metrics.IsBitmap()))};
}

FontColumnTexts ppFonts::GetColumnTexts(const DownloadedFont& font)
{
    OString status;
    if (font.Status == DownloadedFontStatus::Present)
        status = LoadString(IDS_FONT_ON_PRINTER);
    else if (font.Status == DownloadedFontStatus::NotPresent)
        status = LoadString(IDS_FONT_NOT_ON_PRINTER);
    return {GetDownloadedName(font, GetLocale()->GetDecimalSeparator()), LoadString(IDS_KIND_DOWNLOADED), status};
}

FontColumnTexts ppFonts::GetColumnTexts(const DataFont_BarCode& font)
{
    return {font.GetName(), LoadString(IDS_KIND_BAR_CODE), GetSymbologyName(font)};
}

FontColumnTexts ppFonts::GetColumnTexts(const DataFont_RFID& font)
{
    return {font.GetName(), LoadString(IDS_KIND_RFID), GetRfidTagTypeName(font.GetTagType())};
}

FontColumnTexts ppFonts::GetColumnTexts(const AliasFont& font)
{
    return {font.GetKeyName(), LoadString(font.Kind == AliasFontKind::Alias ? IDS_KIND_ALIAS : IDS_KIND_SUBSTITUTION),
            StripModelPrefix(font.TargetName)};
}

FontColumnTexts ppFonts::GetColumnTexts(const OptionalFontInfo& font)
{
    return {font.Name, LoadString(IDS_KIND_OPTIONAL), font.Description};
}

OString ppFonts::StripModelPrefix(const OString& name)
{
    const OString prefix = GetModel().GetFontsPrefix();
    return name.StartsWith(prefix) ? name.Mid(prefix.GetLength()).TrimLeft(" -") : name;
}

OString ppFonts::GetSymbologyName(const DataFont_BarCode& font) const
{
    const auto symbology = static_cast<unsigned>(font.GetSymbology());
    return symbology < kBarCodeSymbologyCount ? LoadString(IDS_FIRST_SYMBOLOGY + symbology) : OString();
}

OString ppFonts::GetRfidTagTypeName(uint32_t tagType)
{
    const UniqueDC dc = CreatePrinterContext(GetPrinterName());
    return FindRfidTagTypeName(FetchEscapeReply(dc.Get(), RendererEscape::kRfidTagTypes), tagType);
}
