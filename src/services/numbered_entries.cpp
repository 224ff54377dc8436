// Prefixes and totals of numbered registry entries.
#include "services/numbered_entries.h"

#include "foundation/string_array.h"
#include "services/registry.h"

#include <algorithm>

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

bool StoreEntryTotal(const ORegistry& key, int total, void (*deleteEntry)(const ORegistry& key, int number))
{
    const int formerTotal = ReadEntryTotal(key);
    if (!key.SetDWord(kEntryTotalValue, total))
        return false;
    for (int number = total + 1; number <= formerTotal; ++number)
        deleteEntry(key, number);
    return true;
}

bool ClearEntryValue(const ORegistry& key, const OString& valuePath)
{
    return !key.QueryValueInfo(valuePath) || key.Delete(valuePath, false);
}
