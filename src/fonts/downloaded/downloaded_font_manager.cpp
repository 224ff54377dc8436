// The look-ups and the registry form of the downloaded fonts: numbered values and a total, all in one key.
#include "fonts/downloaded/downloaded_font_manager.h"

#include "model/printer_key.h"
#include "model/printer_model.h"
#include "services/numbered_entries.h"
#include "settings/printer_registry.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kListKey = "Fonts:";
constexpr const char* kTotalValue = "Downloaded Font Total";

// Fonts count from 1.
OString PrefixOfFont(int number)
{
    return MakeEntryPrefix("Downloaded Font", number);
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
    for (int number = 1; number <= total; ++number)
        Append(std::make_unique<DownloadedFont>())->ReadRegistry(registry, PrefixOfFont(number));

    PrinterResolution = model.GetResolutionY();
    AnyTextRotation = model.CanRotateTextFreely();
    Enabled = registry.GetBool(DownloadedFontSettings::kEnabled, true);
    AllowMagnifications = registry.GetBool(DownloadedFontSettings::kAllowMagnifications, true);
    AlwaysUseClosest = registry.GetBool(DownloadedFontSettings::kAlwaysUseClosest, true);
}

// The values of fonts beyond the new total stay in the key, where nothing reads them.
bool DownloadedFontManager::SaveToRegistry(const PrinterModel& model) const
{
    const PrinterRegistry registry = OpenPrinterKey(model, kListKey);
    bool saved = true;
    int number = 0;
    for (const DownloadedFont& font : *this)
        saved &= font.WriteRegistry(registry, PrefixOfFont(++number));
    saved &= registry.SetDWord(kTotalValue, number);
    return saved;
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
