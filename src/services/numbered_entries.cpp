// Prefixes and totals of numbered registry entries.
#include "services/numbered_entries.h"

#include "foundation/string_array.h"
#include "services/list_save.h"
#include "services/registry.h"

#include <algorithm>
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

bool SaveNumberedEntries(const ORegistry& key, const NumberedEntries& entries)
{
    const int storedTotal = ReadEntryTotal(key, entries.TotalValue);
    std::vector<int> stored;
    for (int number = 1; number <= storedTotal; ++number)
        stored.push_back(number);
    const auto isStoredAt = [&](int entry, int index) { return entries.IsStoredAt(entry, index + 1); };
    const auto sources = MatchStored(
        entries.Count, storedTotal, [&](int entry, int index) { return entry == index && isStoredAt(entry, index); },
        isStoredAt);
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
    const auto writeToSpare = [&](int entry) {
        return write(entry, ++highest) ? std::optional(highest) : std::nullopt;
    };
    const ListSaving<int> saving = SaveOverStored(std::move(placed), stored, TwinRule::KeepLast, {write, writeToSpare});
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
