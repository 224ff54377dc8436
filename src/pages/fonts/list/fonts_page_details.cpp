// The Fonts page: what the details pane says of each kind of font.
#include "core/prtui.h"
#include "foundation/number_text.h"
#include "pages/fonts/font_ids.h"
#include "pages/fonts/font_style.h"
#include "pages/fonts/list/font_details_ids.h"
#include "pages/fonts/list/fonts_page.h"
#include "pages/fonts/list/fonts_page_ids.h"

namespace {

ULocaleString GetTechnologyName(DownloadedFontType type)
{
    switch (type) {
    case DownloadedFontType::None: return IDS_FONT_TYPE_UNKNOWN;
    case DownloadedFontType::TrueType: return IDS_FONT_TRUETYPE;
    case DownloadedFontType::Bitmap: return IDS_FONT_BITMAP;
    case DownloadedFontType::Speedo: return IDS_FONT_SPEEDO;
    default: return "";
    }
}

void AddRatioLines(FontDetails& details, float horizontal, float vertical)
{
    details.AddLine(IDS_LABEL_HORIZONTAL_RATIO, FormatNumberText(horizontal));
    details.AddLine(IDS_LABEL_VERTICAL_RATIO, FormatNumberText(vertical));
}

}  // namespace

OString ppFonts::GetDetailsText(const FontDisplay& row)
{
    FontDetails details(*this);
    std::visit([&](const auto* font) { Describe(details, *font); }, row.Font);
    return OString(details.GetText()).TrimRight(" \t\r\n");
}

void ppFonts::Describe(FontDetails& details, const ResidentFontInfo& font)
{
    // The rendering library marks the faces of downloaded fonts with an asterisk.
    const OString kind = LoadString(font.FaceName.EndsWith("*") ? IDS_KIND_DOWNLOADED : IDS_KIND_RESIDENT);
    details.AddLine(IDS_LABEL_FONT_TYPE, kind + " " + LoadString(FontFormatString(font.Metrics.IsBitmap())));
}

void ppFonts::Describe(FontDetails& details, const DownloadedFont& font)
{
    OString type = LoadString(IDS_DOWNLOADED_FONT_TYPE);
    type.Replace("%s", GetTechnologyName(font.Type).Resolve(this));
    details.AddLine(IDS_LABEL_FONT_TYPE, type);

    details.AddLocation(m_downloadOptions, font.Info.Location);
    if (!font.GetFileID().IsEmpty())
        details.AddLine(IDS_LABEL_FONT_ID, font.GetFileID());
    if (!font.GetFilePath().IsEmpty())
        details.AddLine(IDS_LABEL_FILE_PATH, font.GetFilePath());
    else if (!font.GetFileName().IsEmpty())
        details.AddLine(IDS_LABEL_FILE_NAME, font.GetFileName());
    if (font.Info.DataSize > 0)
        details.AddLine(IDS_LABEL_DATA_SIZE, OString(font.Info.DataSize));
}

void ppFonts::Describe(FontDetails& details, const DataFont_BarCode& font)
{
    details.AddLine(IDS_LABEL_FONT_TYPE, IDS_KIND_BAR_CODE);
    details.AddLine(IDS_LABEL_SYMBOLOGY, GetSymbologyName(font));
    details.AddLine(IDS_LABEL_MODULE_WIDTH,
                    FormatLengthWithUnit(font.GetModuleWidth(), static_cast<int>(font.Resolution)));
    DescribeCodePage(details, font);
}

void ppFonts::Describe(FontDetails& details, const DataFont_RFID& font)
{
    details.AddLine(IDS_LABEL_FONT_TYPE, "RFID");
    const Bytes tagTypes = FetchEscapeReply(GetOwner().GetStream(), RendererEscape::kRfidTagTypes);
    if (const OString name = FindRfidTagTypeName(tagTypes, font.GetTagType()); !name.IsEmpty())
        details.AddLine(IDS_LABEL_TAG_TYPE, name);
    DescribeCodePage(details, font);
}

void ppFonts::DescribeCodePage(FontDetails& details, const DataFont& font)
{
    if (font.IsUnicodeCodePage()) {
        details.AddLine(IDS_LABEL_CHARACTER_SET, "Unicode");
        details.AddLine(IDS_LABEL_CODE_PAGE, font.GetCodePage() == CP_UTF8 ? "UTF-8" : "UTF-7");
    } else {
        details.AddLine(IDS_LABEL_CHARACTER_SET, GetValueText(font.Attributes.CharacterSet));
        details.AddLine(IDS_LABEL_CODE_PAGE, OString(font.GetCodePage()));
    }
}

void ppFonts::Describe(FontDetails& details, const AliasFont& font)
{
    if (font.Kind == AliasFontKind::Substitution) {
        details.AddLine(IDS_LABEL_FONT_TYPE, IDS_KIND_SUBSTITUTION);
        details.AddLine(IDS_LABEL_SUBSTITUTE, font.TargetName);
    } else {
        details.AddLine(IDS_LABEL_FONT_TYPE, IDS_KIND_ALIAS);
        details.AddLine(IDS_LABEL_ALIAS_TARGET, font.TargetName);
        details.AddLine(IDS_LABEL_OFFERED_AS,
                        FontFormatString(font.EnumerationMethod == AliasEnumeration::AsPrinterFont));
        details.AddLine(IDS_LABEL_NOMINAL_WIDTH, FormatNumberText(font.NominalWidth));
    }
    AddRatioLines(details, font.ScaleX, font.ScaleY);
}

void ppFonts::Describe(FontDetails& details, const OptionalFontInfo& font)
{
    details.AddLine(IDS_LABEL_FONT_TYPE, IDS_KIND_OPTIONAL);
    details.AddLineWithColon(IDS_FONT_PROVIDER, font.Provider);
    if (!font.Description.IsEmpty())
        details.AddLineWithColon(IDS_DESCRIPTION, font.Description);
    details.AddLineWithColon(IDS_FONT_FORMAT, FontFormatString(font.IsBitmap()));
    details.AddLine(font.IsCustom() && !font.IsBitmap() ? IDS_LABEL_SCRIPT : IDS_LABEL_CHARACTER_SET,
                    font.CharacterSet);
    if (font.IsCustom() && font.IsBitmap())
        details.AddLine(IDS_LABEL_BASE_SIZE, FormatDecimal1(font.GetBaseSize()));
    details.AddStorage(m_downloadOptions, font);

    if (font.IsCustom()) {
        details.AddLine(IDS_LABEL_SCREEN_FONT, DescribeScreenFont(font));
        details.AddLine(IDS_LABEL_NOMINAL_WIDTH, FormatNumberText(font.GetNominalWidth()));
        AddRatioLines(details, font.GetHorizontalRatio(), font.GetVerticalRatio());
    }
}

OString ppFonts::DescribeScreenFont(const OptionalFontInfo& font) const
{
    return GetFullFontName(*this, font.ScreenFont, MakeStyleKey(font.Weight, font.Italic));
}
