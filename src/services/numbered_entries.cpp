// Prefixes and totals of numbered registry entries.
#include "services/numbered_entries.h"

#include "foundation/string_array.h"
#include "services/list_save.h"
#include "services/registry.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

constexpr int kEntryNumberDigits = 2;

// Beyond this a total may be damaged, and must not keep the caller probing for hours or filling the memory.
constexpr int kPlausibleEntryTotal = 1000;

}  // namespace

OString MakeEntryPrefix(const char* words, int number)
{
    return OString(words) + ' ' + OString::FromNumber(number, kEntryNumberDigits) + ":: ";
}

int ReadEntryTotal(const ORegistry& key, const char* totalValue)
{
    int total = key.GetDWord(totalValue, 0);
    if (OStringArray valueNames; total > kPlausibleEntryTotal)
        total = std::min(total, key.EnumValues(key.GetBasePath(), valueNames));
    return std::max(total, 0);
}

namespace {

// For each entry, the index of the stored entry that holds its earlier version, if any.
std::vector<std::optional<int>> FindStoredVersions(const NumberedEntries& entries, int storedTotal)
{
    std::vector<bool> owned(storedTotal);
    for (int entry = 0; entry < entries.Count; ++entry) {
        if (const int number = entries.StoredNumber(entry); number >= 1 && number <= storedTotal)
            owned[number - 1] = true;
    }
    const auto hasNumber = [&](int entry, int index) { return entries.StoredNumber(entry) == index + 1; };
    const auto hasName = [&](int entry, int index) { return entries.IsStoredAt(entry, index + 1); };
    const auto takesNamesake = [&](int entry, int index) {
        return entries.StoredNumber(entry) == 0 && !owned[index] && hasName(entry, index);
    };
    // Of two entries that claim one number, the one that still has the stored name comes first.
    return MatchStored(
        entries.Count, storedTotal,
        [&](int entry, int index) { return hasNumber(entry, index) && hasName(entry, index); }, hasNumber,
        [&](int entry, int index) { return entry == index && takesNamesake(entry, index); }, takesNamesake);
}

}  // namespace

bool SaveNumberedEntries(const ORegistry& key, const NumberedEntries& entries)
{
    const int storedTotal = ReadEntryTotal(key, entries.TotalValue);
    std::vector<int> stored;
    for (int number = 1; number <= storedTotal; ++number)
        stored.push_back(number);
    const auto sources = FindStoredVersions(entries, storedTotal);
    std::vector<PlacedRecord<int>> placed;
    for (int entry = 0; entry < entries.Count; ++entry)
        placed.push_back({entry + 1, sources[entry] ? std::optional(*sources[entry] + 1) : std::nullopt});

    // Entries past the stored total have no stored entry to wait for, so they are written first, in order, and the
    // total follows each; a copy that parts two entries comes after them all.
    int total = storedTotal;
    const auto write = [&](int entry, int number) {
        if (!entries.Write(entry, number))
            return false;
        if (number <= total)
            return true;
        total = number;
        return key.SetDWord(entries.TotalValue, total);
    };
    int highest = std::max(storedTotal, entries.Count);
    std::map<int, int> spares;
    const auto writeToSpare = [&](int entry) -> std::optional<int> {
        if (!write(entry, ++highest))
            return std::nullopt;
        spares[entry] = highest;
        return highest;
    };
    const ListSaving<int> saving = SaveOverStored(std::move(placed), stored, TwinRule::KeepLast, {write, writeToSpare});

    // An entry that was not written is still under its spare number or, failing that, its stored one.
    for (int entry = 0; entry < entries.Count; ++entry) {
        const auto spare = spares.find(entry);
        entries.StoredNumber(entry) = saving.Records[entry] == RecordSaving::Written ? entry + 1
                                      : spare != spares.end()                        ? spare->second
                                      : sources[entry]                               ? *sources[entry] + 1
                                                                                     : 0;
    }
    if (!saving.AllWritten() || !key.SetDWord(entries.TotalValue, entries.Count))
        return false;
    for (int number = entries.Count + 1; entries.DeleteEntry && number <= highest; ++number)
        entries.DeleteEntry(key, number);
    return true;
}

bool ClearEntryValue(const ORegistry& key, const OString& valuePath)
{
    return !key.QueryValueInfo(valuePath) || key.Delete(valuePath, false);
}
