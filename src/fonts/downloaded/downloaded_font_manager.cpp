// The look-ups and the registry form of the downloaded fonts: numbered values and a total, all in one key.
#include "fonts/downloaded/downloaded_font_manager.h"

#include "foundation/string_array.h"
#include "model/printer_key.h"
#include "model/printer_model.h"
#include "services/numbered_entries.h"
#include "settings/printer_registry.h"

#include <algorithm>
#include <cwctype>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kListKey = "Fonts:";
constexpr const char* kTotalValue = "Downloaded Font Total";
constexpr int kHighestNumber = 100000;  // past any list, and far from an overflow

// Fonts count from 1.
OString PrefixOfFont(int number)
{
    return MakeEntryPrefix("Downloaded Font", number);
}

// The number of the font whose value this is, or 0 for a value of no font.
int NumberOfValue(std::wstring_view valueName)
{
    constexpr std::wstring_view kFontWords = L"Downloaded Font ";
    if (!valueName.starts_with(kFontWords))
        return 0;
    valueName.remove_prefix(kFontWords.size());
    int number = 0;
    size_t digits = 0;
    for (; digits < valueName.size() && std::iswdigit(valueName[digits]) && number < kHighestNumber; ++digits)
        number = number * 10 + (valueName[digits] - L'0');
    return digits > 0 && digits < valueName.size() && valueName[digits] == L':' ? number : 0;
}

// Earlier saves left such values behind; nothing reads them, but a longer list would take their numbers.
bool DeleteFontsPast(const PrinterRegistry& registry, int total)
{
    OStringArray valueNames;
    registry.EnumValues(registry.GetBasePath(), valueNames);
    bool deleted = true;
    for (const OString& valueName : valueNames) {
        if (NumberOfValue(valueName.WideView()) > total)
            deleted &= registry.Delete(ORegistry::EscapeName(valueName), false);
    }
    return deleted;
}

OString StemOf(const OString& fileName)
{
    const int dot = fileName.Find('.');
    return (dot > 0 ? fileName.Left(dot) : fileName).Trimmed();
}

}  // namespace

void DownloadedFontManager::LoadFromRegistry(const PrinterModel& model)
{
    const PrinterRegistry registry = OpenPrinterKey(model, kListKey);
    Clear();
    const int total = ReadEntryTotal(registry, kTotalValue);
    for (int number = 1; number <= total; ++number) {
        DownloadedFont* font = Append(std::make_unique<DownloadedFont>());
        font->ReadRegistry(registry, PrefixOfFont(number));
        font->StoredNumber = number;
    }

    PrinterResolution = model.GetResolutionY();
    AnyTextRotation = model.CanRotateTextFreely();
    Enabled = registry.GetBool(DownloadedFontSettings::kEnabled, true);
    AllowMagnifications = registry.GetBool(DownloadedFontSettings::kAllowMagnifications, true);
    AlwaysUseClosest = registry.GetBool(DownloadedFontSettings::kAlwaysUseClosest, true);
}

// The fonts go over the stored ones losing none of them (services/numbered_entries.h); a stored font is known by its
// number, and for a font without one by the identity of its record. Then the values of numbers past the total are
// deleted, which earlier saves left behind.
bool DownloadedFontManager::SaveToRegistry(const PrinterModel& model)
{
    const PrinterRegistry registry = OpenPrinterKey(model, kListKey);
    std::vector<std::unique_ptr<DownloadedFont>> storedFonts;
    for (int number = 1; number <= ReadEntryTotal(registry, kTotalValue); ++number) {
        storedFonts.push_back(std::make_unique<DownloadedFont>());
        storedFonts.back()->ReadRegistry(registry, PrefixOfFont(number));
    }
    std::vector<DownloadedFont*> fonts;
    for (DownloadedFont& font : *this)
        fonts.push_back(&font);
    const int total = static_cast<int>(fonts.size());
    return SaveNumberedEntries(
               registry,
               {.Count = total,
                .Write = [&](int font,
                             int number) { return fonts[font]->WriteRegistry(registry, PrefixOfFont(number)); },
                .StoredNumber = [&](int font) -> int& { return fonts[font]->StoredNumber; },
                .IsStoredAt = [&](int font, int number) { return fonts[font]->Matches(*storedFonts[number - 1]); },
                .TotalValue = kTotalValue}) &&
           DeleteFontsPast(registry, total);
}

void DownloadedFontManager::SetAllNotPresent()
{
    for (DownloadedFont& font : *this)
        font.Status = DownloadedFontStatus::NotPresent;
}

bool DownloadedFontManager::ContainsFileID(const OString& id) const
{
    return std::ranges::any_of(*this, [&id](const DownloadedFont& font) { return font.GetFileID() == id; });
}

bool DownloadedFontManager::ContainsFileNameStem(const OString& stem) const
{
    return std::ranges::any_of(
        *this, [&](const DownloadedFont& font) { return StemOf(font.GetFileName()).EqualsNoCase(stem); });
}

const DownloadedFont* DownloadedFontManager::FindFileHolder(uint32_t location, const OString& fileName,
                                                            const DownloadedFont* passedOver) const
{
    const OString name = fileName.Trimmed();
    if (name.IsEmpty())
        return nullptr;
    const auto found = std::ranges::find_if(*this, [&](const DownloadedFont& font) {
        return &font != passedOver && font.Info.Location == location && font.GetFileName().Trimmed().EqualsNoCase(name);
    });
    return found == end() ? nullptr : &*found;
}

DownloadedFont* DownloadedFontManager::FindMatching(const DownloadedFont& font)
{
    const auto found = std::ranges::find_if(*this, [&font](const DownloadedFont& held) { return held.Matches(font); });
    return found == end() ? nullptr : &*found;
}
