// Prefixes and totals of numbered registry entries.
#include "stock/numbered_entries.h"

#include "services/registry.h"

#include <algorithm>

namespace {

constexpr char kTotalValue[] = "Total";
constexpr int kNumberWidth = 2;

// A damaged total must not keep the caller probing for hours.
constexpr int kMaxTotal = 0xFFFF;

}  // namespace

OString MakeEntryPrefix(const char* word, int number)
{
    return OString(word) + ' ' + OString::FromNumber(number, kNumberWidth) + ":: ";
}

int ReadEntryTotal(const ORegistry& key)
{
    return std::clamp(key.GetDWord(kTotalValue, 0), 0, kMaxTotal);
}

bool StoreEntryTotal(const ORegistry& key, int total, void (*deleteEntry)(const ORegistry& key, int number))
{
    const int formerTotal = ReadEntryTotal(key);
    if (!key.SetDWord(kTotalValue, total))
        return false;
    for (int number = total + 1; number <= formerTotal; ++number)
        deleteEntry(key, number);
    return true;
}
