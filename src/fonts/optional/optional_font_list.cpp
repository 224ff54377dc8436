// The optional fonts of a printer, and their records in a settings document.
#include "fonts/optional/optional_font_list.h"

#include "fonts/font_keys.h"
#include "fonts/font_text_record.h"
#include "foundation/number_text.h"

namespace {

constexpr const char* kRecordType = "Optional";

constexpr const char* kPredefined = "Predefined";
constexpr const char* kCustom = "Custom";
constexpr const char* kTrueType = "TrueType";
constexpr const char* kBitmap = "Bitmap";

void AddCustomFields(FontTextRecord& record, const OptionalFontInfo& font)
{
    record.Add("ScreenFontName", font.ScreenFont);
    record.Add("CodePage", OString(font.CodePage));
    record.Add("SourceCodePage", OString(font.SourceCodePage));
    record.Add("Weight", OString(static_cast<int>(font.Weight)));
    record.AddBool("Italic", font.Italic != 0);
    record.AddRatio("NominalWidth", font.GetNominalWidth());
    record.AddRatio("HorizontalRatio", font.GetHorizontalRatio());
    record.AddRatio("VerticalRatio", font.GetVerticalRatio());
    if (font.IsBitmap()) {
        record.Add("PointSize", FontText::FormatTenths(font.BaseSize));
        record.AddTable("EncodingTable", font.EncodingTable);
    }
}

FontTextRecord ToTextRecord(const OptionalFontInfo& font)
{
    const bool isPredefined = font.Category == OptionalFontCategory::Predefined;

    FontTextRecord record;
    record.Add("FontName", font.Name);
    record.Add("Category", isPredefined ? kPredefined : kCustom);
    record.Add("CharacterSet", font.CharacterSet);
    record.AddUnlessEmpty("Description", font.Description);
    record.AddUnlessEmpty("FileName", font.FileName);
    if (isPredefined)
        record.Add("FontGroup", font.FontGroup);
    record.Add("Provider", font.Provider);
    record.Add("Location", FontText::FormatLocation(font.Location));
    record.AddUnlessEmpty("FileID", font.FontID);
    record.Add("Type", font.Type == DownloadedFontType::TrueType ? kTrueType : kBitmap);
    if (font.IsCustom())
        AddCustomFields(record, font);
    return record;
}

void ReadCommonField(OptionalFontInfo& font, const OString& key, const OString& value)
{
    if (key == "FontName")
        font.Name = value;
    else if (key == "Category" && value == kPredefined)
        font.Category = OptionalFontCategory::Predefined;
    else if (key == "Category" && value == kCustom)
        font.Category = OptionalFontCategory::Custom;
    else if (key == "CharacterSet")
        font.CharacterSet = value;
    else if (key == "Description")
        font.Description = value;
    else if (key == "FileName")
        font.FileName = value;
    else if (key == "FontGroup")
        font.FontGroup = value;
    else if (key == "Provider")
        font.Provider = value;
    else if (key == "Location")
        font.Location = FontText::ParseLocation(value);
    else if (key == "FileID")
        font.FontID = value;
    else if (key == "Type" && (value == kTrueType || value == kBitmap))
        font.SetTypeFromText(value);
}

void ReadCustomField(OptionalFontInfo& font, const OString& key, const OString& value)
{
    if (key == "ScreenFontName")
        font.ScreenFont = value;
    else if (key == "CodePage")
        font.CodePage = static_cast<uint16_t>(value.ToInt());
    else if (key == "SourceCodePage")
        font.SourceCodePage = static_cast<uint16_t>(value.ToInt());
    else if (key == "Weight")
        font.Weight = value.ToInt();
    else if (key == "Italic")
        font.Italic = FontText::ParseBool(value);
    else if (key == "NominalWidth")
        font.SetNominalWidth(ParsePercentText(value));
    else if (key == "HorizontalRatio")
        font.SetHorizontalRatio(ParsePercentText(value));
    else if (key == "VerticalRatio")
        font.SetVerticalRatio(ParsePercentText(value));
    else if (key == "PointSize")
        font.BaseSize = FontText::ParseTenths(value);
    else if (key == "EncodingTable")
        FontText::ParseTable(value, font.EncodingTable);
}

std::unique_ptr<OptionalFontInfo> FromTextRecord(const TextRecord& record)
{
    auto font = std::make_unique<OptionalFontInfo>();
    for (const auto& [key, value] : record) {
        ReadCommonField(*font, key, value);
        ReadCustomField(*font, key, value);
    }
    return font;
}

}  // namespace

std::vector<const OptionalFontInfo*> OptionalFontList::GetPredefinedFonts() const
{
    std::vector<const OptionalFontInfo*> fonts;
    for (const OptionalFontInfo& font : *this) {
        if (!font.IsCustom())
            fonts.push_back(&font);
    }
    return fonts;
}

int OptionalFontList::WriteTextRecords(OCore::OStream& stream) const
{
    for (const OptionalFontInfo& font : *this)
        ToTextRecord(font).Write(stream, kRecordType);
    return GetCount();
}

int OptionalFontList::ReadTextRecords(OFile& file, const PrinterModel& model,
                                      const std::function<bool(const OptionalFontInfo&)>& accepts)
{
    Records fonts;
    for (const TextRecord& record : ReadFontTextRecords(file, model, kRecordType)) {
        if (auto font = FromTextRecord(record); FitsInFontKey(font->Name) && (!accepts || accepts(*font)))
            fonts.push_back(std::move(font));
    }
    return Merge(std::move(fonts), [](const OptionalFontInfo& font) { return FoldedFontKey(font.Name); });
}
