// Ordering and searching a preset list, and keeping it in the registry.
#include "stock/preset_list.h"

#include "model/printer_key.h"
#include "model/printer_model.h"
#include "services/numbered_entries.h"
#include "settings/printer_registry.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

// Keeps a list of presets in order, searches it and keeps it in step with its registry key.
// Loading gathers the stored entries, empties the list and passes them through AddAll, which
// settles duplicate names and sorts. Saving hands all but the built-in presets to
// SaveNumberedEntries and takes back the place where each is stored. The checksum remembered by a
// load or a successful save decides whether the next save has anything to write.
constexpr char kPresetsKey[] = "Presets:";

// Both words have to match the entry names and the name value that Preset itself writes.
constexpr NumberedForm kPresetEntries{.Words = "Preset", .MarkerValue = "Name"};

}  // namespace

void PresetList::CopyPresetsFrom(const PresetList& other)
{
    // Without this test, Clear would empty the very list that is about to be copied.
    if (this == &other)
        return;

    SetText(other.GetText());
    Clear();
    for (const Preset& preset : other)
        Append(std::make_unique<Preset>(preset));
}

void PresetList::Sort()
{
    StableSort([](const Preset& a, const Preset& b) { return a.Compare(b) < 0; });
}

// A built-in entry is never replaced: Page Setup and the presets dialog stand on it, and it is never stored.
int PresetList::AddAll(std::vector<std::unique_ptr<Preset>> presets)
{
    std::set<OString> builtInNames;
    for (const Preset& preset : *this) {
        if (preset.IsBuiltIn())
            builtInNames.insert(preset.GetName());
    }
    // Names dropped here never reach the map below, so RemoveIf cannot take out a built-in entry
    // either.
    std::erase_if(presets, [&](const auto& preset) { return builtInNames.contains(preset->GetName()); });

    // A later preset overwrites an earlier one of its name in the map. If the list holds A and B,
    // and two new B and one C are added, then A, the second new B and C remain.
    std::map<OString, const Preset*> newestByName;
    for (std::unique_ptr<Preset>& preset : presets) {
        const Preset* added = Append(std::move(preset));
        newestByName[added->GetName()] = added;
    }
    RemoveIf([&](const Preset& preset) {
        const auto newest = newestByName.find(preset.GetName());
        return newest != newestByName.end() && newest->second != &preset;
    });
    Sort();
    // The pointers have been moved out, but the vector keeps its length: the example above returns
    // 3, though one of the new B is gone again.
    return static_cast<int>(presets.size());
}

template <typename Predicate>
Preset* PresetList::FindFirst(Predicate matches)
{
    const auto found = std::ranges::find_if(*this, matches);
    return found != end() ? &*found : nullptr;
}

Preset* PresetList::FindDefault()
{
    return FindFirst([](const Preset& preset) { return (preset.Flags & Preset::kCurrentSettings) != 0; });
}

Preset* PresetList::FindForDevMode(const DevModeBuffer& devMode)
{
    // Every search through this helper also demands the same settings, so a name mark alone is not
    // enough once the settings have been edited.
    const auto findAlike = [&](const auto& isCandidate) {
        return FindFirst(
            [&](const Preset& preset) { return isCandidate(preset) && preset.GetDevMode().IsSameSettings(devMode); });
    };
    const uint32_t checksum = devMode.GetNameChecksum();
    const auto isNamed = [&](const Preset& preset) {
        // A checksum of 0 counts as no mark; otherwise unmarked device modes would pass as
        // namesakes.
        return checksum != 0 && preset.GetDevMode().GetNameChecksum() == checksum;
    };

    if (Preset* named = findAlike(isNamed))
        return named;
    if (Preset* stored = findAlike([](const Preset& preset) { return !preset.IsBuiltIn(); }))
        return stored;
    if (Preset* defaults = findAlike([](const Preset& preset) { return (preset.Flags & Preset::kModelDefaults) != 0; }))
        return defaults;
    return FindDefault();
}

uint32_t PresetList::GetChecksum(uint32_t seed) const
{
    // Each result seeds the next, so a mere change of order changes the checksum. An empty list
    // returns the seed, which is why a new list, with m_savedChecksum at 0, has no unsaved
    // changes.
    for (const Preset& preset : *this)
        seed = preset.GetChecksum(seed);
    return seed;
}

void PresetList::LoadFromRegistry(const PrinterModel& model)
{
    const PrinterRegistry key = OpenPrinterKey(model, kPresetsKey);
    // A stopped save may leave two whole copies of a preset, as it was and as it is now: the list keeps the later one,
    // as of any two of a name, and the next save stores it once.
    std::vector<std::unique_ptr<Preset>> presets;
    std::set<OString> names;
    bool twins = false;
    const auto take = [&](const StoredPlace& place) {
        auto preset = std::make_unique<Preset>();
        if (!preset->LoadFromRegistry(key, place.Number))
            return false;
        preset->StoredSum = place.Sum;
        // insert gives false in `second` for a name already met, which reveals two stored copies
        // of one preset.
        twins |= !names.insert(preset->GetName()).second;
        presets.push_back(std::move(preset));
        return true;
    };
    // The call has to stand left of `twins`, because `take` sets that flag while the entries are
    // being loaded.
    m_storedFormStale = LoadNumberedEntries(key, {kPresetEntries, take}) || twins;
    Clear();
    AddAll(std::move(presets));
    // Taken after AddAll, since the checksum depends on the sorted order and on which twin was
    // kept.
    m_savedChecksum = GetChecksum(0);
}

bool PresetList::SaveToRegistry(const PrinterModel& model)
{
    const uint32_t checksum = GetChecksum(0);
    if (checksum == m_savedChecksum && !m_storedFormStale)
        return true;

    const PrinterRegistry key = OpenPrinterKey(model, kPresetsKey);
    std::vector<Preset*> presets;
    for (Preset& preset : *this) {
        if (!preset.IsBuiltIn())
            presets.push_back(&preset);
    }
    // A stored preset is known by its number, and one without a number by its name.
    const NumberedSaving saving = SaveNumberedEntries(
        key, {.Form = kPresetEntries,
              .Count = static_cast<int>(presets.size()),
              .Write = [&](int entry, int number,
                           EntryParts parts) { return presets[entry]->SaveToRegistry(key, number, parts); },
              .Stored =
                  [&](int entry) {
                      return StoredPlace{presets[entry]->StoredNumber, presets[entry]->StoredSum};
                  },
              .Compare =
                  [&](int entry, int number) {
                      // "Name" must stay the same as the marker in kPresetEntries. An entry of
                      // another name is Other; one of the same name is Same or, if its content
                      // differs, Namesake.
                      if (key.GetString(Preset::MakeEntryName(number) + "Name") != presets[entry]->GetName())
                          return StoredEntry::Other;
                      return presets[entry]->IsStoredAs(key, number) ? StoredEntry::Same : StoredEntry::Namesake;
                  }});
    for (size_t entry = 0; entry < presets.size(); ++entry) {
        // Taken over even when the save failed, so that the next attempt starts from the places
        // reported by this one.
        presets[entry]->StoredNumber = saving.Stored[entry].Number;
        presets[entry]->StoredSum = saving.Stored[entry].Sum;
    }
    if (saving.Saved) {
        // The checksum from before the save still holds, because the numbers and sums just
        // assigned are not part of it.
        m_savedChecksum = checksum;
        m_storedFormStale = false;
    }
    return saving.Saved;
}
