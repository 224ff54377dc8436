// The look-ups and the registry form of the downloaded fonts: numbered values and a total, all in one key.
#include "fonts/downloaded/downloaded_font_manager.h"

#include "foundation/string_array.h"
#include "model/printer_key.h"
#include "model/printer_model.h"
#include "services/numbered_entries.h"
#include "settings/printer_registry.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr const char* kListKey = "Fonts:";
constexpr const char* kTotalValue = "Downloaded Font Total";
// The marker has to be the value that DownloadedFont::WriteRegistry stores last, and the words
// have to be those of PrefixOfFont: entries are found by this form but read and written under that
// prefix.
constexpr NumberedForm kFontEntries{.Words = "Downloaded Font", .MarkerValue = "FontInfo", .TotalValue = kTotalValue};

// Fonts count from 1.
OString PrefixOfFont(int number)
{
    return MakeEntryPrefix("Downloaded Font", number);
}

OString StemOf(const OString& fileName)
{
    // Cuts at the first dot, so "A.B.TTF" gives "A". A name that begins with a dot stays whole
    // instead of becoming empty. Trimming comes after the cut, which also removes a space before
    // the dot: "ARIAL .TTF" gives "ARIAL".
    const int dot = fileName.Find('.');
    return (dot > 0 ? fileName.Left(dot) : fileName).Trimmed();
}

}  // namespace

void DownloadedFontManager::LoadFromRegistry(const PrinterModel& model)
{
    const PrinterRegistry registry = OpenPrinterKey(model, kListKey);
    Clear();
    // A stopped save may leave a second copy of a font, which does not load.
    std::map<DownloadedFont::Identity, std::vector<const DownloadedFont*>> loaded;
    // Returns false for an entry that repeats a loaded font in everything stored, and that font is
    // then dropped. The identity only narrows the search: two entries with the same name but
    // weights 400 and 700 share a key, yet both are kept because IsStoredAs tells them apart.
    const auto take = [&](const StoredPlace& place) {
        auto font = std::make_unique<DownloadedFont>();
        font->ReadRegistry(registry, PrefixOfFont(place.Number));
        auto& alike = loaded[font->GetIdentity()];
        if (std::ranges::any_of(alike, [&](const DownloadedFont* held) { return held->IsStoredAs(*font); }))
            return false;
        // SaveToRegistry hands the number and the sum back later, so that the font is recognised
        // as the owner of this entry.
        font->StoredNumber = place.Number;
        font->StoredSum = place.Sum;
        alike.push_back(Append(std::move(font)));
        return true;
    };
    static_cast<void>(LoadNumberedEntries(registry, {kFontEntries, take}));
    PrinterResolution = model.GetResolutionY();
    AnyTextRotation = model.CanRotateTextFreely();
    // All three settings count as on when nothing is stored, although the fields themselves start
    // as false until the first load.
    Enabled = registry.GetBool(DownloadedFontSettings::kEnabled, true);
    AllowMagnifications = registry.GetBool(DownloadedFontSettings::kAllowMagnifications, true);
    AlwaysUseClosest = registry.GetBool(DownloadedFontSettings::kAlwaysUseClosest, true);
}

// The fonts go over the stored ones losing none of them (services/numbered_entries.h); a stored font is known by its
// number, and for a font without one by the identity of its record. Every save clears away what a stopped one left.
bool DownloadedFontManager::SaveToRegistry(const PrinterModel& model)
{
    const PrinterRegistry registry = OpenPrinterKey(model, kListKey);
    std::map<int, DownloadedFont> storedFonts;
    // Reads a stored entry when it is first compared and keeps it, so comparing many fonts with
    // one number costs a single read. References into the map stay valid while further entries are
    // added.
    const auto storedAt = [&](int number) -> const DownloadedFont& {
        auto [stored, added] = storedFonts.try_emplace(number);
        if (added)
            stored->second.ReadRegistry(registry, PrefixOfFont(number));
        return stored->second;
    };
    // Gives the callbacks access by index. Their font argument counts from 0 in list order, while
    // stored numbers count from 1, so the two must not be mixed up.
    std::vector<DownloadedFont*> fonts;
    for (DownloadedFont& font : *this)
        fonts.push_back(&font);
    const NumberedSaving saving = SaveNumberedEntries(
        registry,
        {.Form = kFontEntries,
         .Count = static_cast<int>(fonts.size()),
         .Write = [&](int font, int number,
                      EntryParts parts) { return fonts[font]->WriteRegistry(registry, PrefixOfFont(number), parts); },
         .Stored =
             [&](int font) {
                 return StoredPlace{fonts[font]->StoredNumber, fonts[font]->StoredSum};
             },
         .Compare =
             [&](int font, int number) {
                 // Other means a different identity. A font that matches is Same when nothing
                 // stored would change, and Namesake when something would: a weight changed from
                 // 400 to 700 gives Namesake, a new full name gives Other.
                 const DownloadedFont& stored = storedAt(number);
                 if (!fonts[font]->Matches(stored))
                     return StoredEntry::Other;
                 return fonts[font]->IsStoredAs(stored) ? StoredEntry::Same : StoredEntry::Namesake;
             }});
    // The places are taken over even when the save reports a failure, so the next save starts from
    // what this one returned for each font.
    for (size_t font = 0; font < fonts.size(); ++font) {
        fonts[font]->StoredNumber = saving.Stored[font].Number;
        fonts[font]->StoredSum = saving.Stored[font].Sum;
    }
    return saving.Saved;
}

void DownloadedFontManager::SetAllNotPresent()
{
    // Unlike Present, this status outlasts a save, since LastingStatus passes it on unchanged.
    for (DownloadedFont& font : *this)
        font.Status = DownloadedFontStatus::NotPresent;
}

bool DownloadedFontManager::ContainsFileID(const OString& id) const
{
    return std::ranges::any_of(*this, [&id](const DownloadedFont& font) { return font.GetFileID() == id; });
}

bool DownloadedFontManager::ContainsFileNameStem(const OString& stem) const
{
    // Only the listed names are cut and trimmed. The caller passes a finished stem; "ARIAL.TTF"
    // would find nothing.
    return std::ranges::any_of(
        *this, [&](const DownloadedFont& font) { return StemOf(font.GetFileName()).EqualsNoCase(stem); });
}

const DownloadedFont* DownloadedFontManager::FindFileHolder(uint32_t location, const OString& fileName,
                                                            const DownloadedFont* passedOver) const
{
    const OString name = fileName.Trimmed();
    // Without this, an empty name would match every font in that location that has no file name.
    if (name.IsEmpty())
        return nullptr;
    const auto found = std::ranges::find_if(*this, [&](const DownloadedFont& font) {
        // The font to pass over is known by its address, so a copy of a listed font does not
        // exclude the original. Null excludes none.
        return &font != passedOver && font.Info.Location == location && font.GetFileName().Trimmed().EqualsNoCase(name);
    });
    return found == end() ? nullptr : &*found;
}

DownloadedFont* DownloadedFontManager::FindMatching(const DownloadedFont& font)
{
    // Several listed fonts can match, as weight and the other values outside the identity are not
    // compared; the first in list order wins. The pointer leads to the list's own font, so changes
    // made through it change the list.
    const auto found = std::ranges::find_if(*this, [&font](const DownloadedFont& held) { return held.Matches(font); });
    return found == end() ? nullptr : &*found;
}
