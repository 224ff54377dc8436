// The checksum and the registry form of an optional font.
#include "fonts/optional/optional_font.h"

#include "foundation/arithmetic.h"
#include "foundation/crc32.h"
#include "services/numbered_entries.h"
#include "services/registry.h"

#include <span>

namespace {

namespace ValueName {
constexpr const char* kName = "Name";
constexpr const char* kProvider = "Provider";
constexpr const char* kType = "Type";
constexpr const char* kCategory = "Category";
constexpr const char* kDescription = "Description";
constexpr const char* kCharacterSet = "Character Set";
constexpr const char* kFileName = "File Name";
constexpr const char* kFontID = "Font ID";
constexpr const char* kFontGroup = "Font Group";
constexpr const char* kLocation = "Location";
constexpr const char* kCodePage = "Code Page";
constexpr const char* kSourceCodePage = "Source Code Page";
constexpr const char* kScreenFont = "Screen Font";
constexpr const char* kItalic = "Italic";
constexpr const char* kWeight = "Weight";
constexpr const char* kNominalWidth = "Nominal Width";
constexpr const char* kHorizontalRatio = "Horizontal Ratio";
constexpr const char* kVerticalRatio = "Vertical Ratio";
constexpr const char* kBaseSize = "Base Size";
constexpr const char* kEncodingTable = "Encoding Table";
}  // namespace ValueName

// The values that only a custom font has, and of those the ones that only a custom bitmap font has.
constexpr const char* kCustomValues[] = {
    ValueName::kCodePage, ValueName::kSourceCodePage, ValueName::kScreenFont,      ValueName::kItalic,
    ValueName::kWeight,   ValueName::kNominalWidth,   ValueName::kHorizontalRatio, ValueName::kVerticalRatio};
constexpr const char* kBitmapValues[] = {ValueName::kBaseSize, ValueName::kEncodingTable};

// A font is saved over what its key held, which may be a font of another category or type.
bool ClearValues(const ORegistry& registry, std::span<const char* const> valueNames)
{
    bool cleared = true;
    for (const char* valueName : valueNames)
        cleared &= ClearEntryValue(registry, valueName);
    return cleared;
}

void ReadCustomValues(const ORegistry& registry, OptionalFontInfo& font)
{
    font.CodePage = static_cast<uint16_t>(registry.GetDWord(ValueName::kCodePage, 0));
    font.SourceCodePage = static_cast<uint16_t>(registry.GetDWord(ValueName::kSourceCodePage, 0));
    font.ScreenFont = registry.GetString(ValueName::kScreenFont);
    font.Italic = registry.GetRecord<uint8_t>(ValueName::kItalic).value_or(0);
    font.Weight = registry.GetDWord(ValueName::kWeight, 0);
    font.NominalWidth = registry.GetDWord(ValueName::kNominalWidth, 0);
    font.HorizontalRatio = registry.GetDWord(ValueName::kHorizontalRatio, 0);
    font.VerticalRatio = registry.GetDWord(ValueName::kVerticalRatio, 0);
    if (font.IsBitmap()) {
        font.BaseSize = registry.GetDWord(ValueName::kBaseSize, 0);
        font.EncodingTable = ReadEncodingTable(registry, ValueName::kEncodingTable);
    }
}

bool WriteCustomValues(const ORegistry& registry, const OptionalFontInfo& font)
{
    bool written = registry.SetDWord(ValueName::kCodePage, font.CodePage);
    written &= registry.SetDWord(ValueName::kSourceCodePage, font.SourceCodePage);
    written &= registry.SetString(ValueName::kScreenFont, font.ScreenFont);
    written &= registry.SetRecord(ValueName::kItalic, font.Italic);
    written &= registry.SetDWord(ValueName::kWeight, font.Weight);
    written &= registry.SetDWord(ValueName::kNominalWidth, font.NominalWidth);
    written &= registry.SetDWord(ValueName::kHorizontalRatio, font.HorizontalRatio);
    written &= registry.SetDWord(ValueName::kVerticalRatio, font.VerticalRatio);
    if (!font.IsBitmap())
        return written && ClearValues(registry, kBitmapValues);
    written &= registry.SetDWord(ValueName::kBaseSize, font.BaseSize);
    written &= WriteEncodingTable(registry, ValueName::kEncodingTable, font.EncodingTable);
    return written;
}

}  // namespace

void OptionalFontInfo::SetTypeFromText(const OString& text)
{
    Type = text.EqualsNoCase("Bitmap") ? DownloadedFontType::Bitmap : DownloadedFontType::TrueType;
}

float OptionalFontInfo::GetBaseSize() const
{
    return static_cast<float>(BaseSize) / kTenthsPerPoint;
}

void OptionalFontInfo::SetBaseSize(float points)
{
    BaseSize = RoundHalfAwayFromZero(points * kTenthsPerPoint);
}

uint32_t OptionalFontInfo::ComputeChecksum(uint32_t seed) const
{
    OCrc32 crc(seed);
    crc.Add(Name);
    crc.Add(Provider);
    crc.Add(Type);
    crc.Add(Category);
    crc.Add(Description);
    crc.Add(CharacterSet);
    crc.Add(CodePage);
    crc.Add(SourceCodePage);
    crc.Add(FileName);
    crc.Add(FontID);
    crc.Add(FontGroup);
    crc.Add(Location);
    crc.Add(ScreenFont);
    crc.Add(Italic);
    crc.Add(Weight);
    crc.Add(BaseSize);
    crc.Add(NominalWidth);
    crc.Add(HorizontalRatio);
    crc.Add(VerticalRatio);
    crc.Add(EncodingTableBytes(EncodingTable));
    return crc.GetValue();
}

void OptionalFontInfo::ReadRegistry(const ORegistry& registry)
{
    Name = registry.GetString(ValueName::kName);
    Provider = registry.GetString(ValueName::kProvider);
    Type = static_cast<DownloadedFontType>(registry.GetDWord(ValueName::kType, 0));
    Category = static_cast<OptionalFontCategory>(registry.GetDWord(ValueName::kCategory, 0));
    Description = registry.GetString(ValueName::kDescription);
    CharacterSet = registry.GetString(ValueName::kCharacterSet);
    FileName = registry.GetString(ValueName::kFileName);
    FontID = registry.GetString(ValueName::kFontID);
    FontGroup = registry.GetString(ValueName::kFontGroup);
    Location = registry.GetDWord(ValueName::kLocation, 0);
    if (IsCustom())
        ReadCustomValues(registry, *this);
}

bool OptionalFontInfo::WriteRegistry(const ORegistry& registry) const
{
    bool written = registry.SetString(ValueName::kName, Name);
    written &= registry.SetString(ValueName::kProvider, Provider);
    written &= registry.SetDWord(ValueName::kType, static_cast<uint32_t>(Type));
    written &= registry.SetDWord(ValueName::kCategory, static_cast<uint32_t>(Category));
    written &= registry.SetString(ValueName::kDescription, Description);
    written &= registry.SetString(ValueName::kCharacterSet, CharacterSet);
    written &= registry.SetString(ValueName::kFileName, FileName);
    written &= registry.SetString(ValueName::kFontID, FontID);
    written &= registry.SetString(ValueName::kFontGroup, FontGroup);
    written &= registry.SetDWord(ValueName::kLocation, Location);
    if (!IsCustom())
        return written && ClearValues(registry, kCustomValues) && ClearValues(registry, kBitmapValues);
    return written && WriteCustomValues(registry, *this);
}
