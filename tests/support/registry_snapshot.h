// What a key and the keys below it hold, and what a save that stopped part-way may leave of them.
#pragma once

#include "common/registry_key.h"
#include "common/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

// Every value at and below a key, by the path of its key below that key and its name. Each key also stands under an
// empty name, with an empty value unless it has a default value, so that a key left without values shows.
using RegistrySnapshot = std::map<std::pair<std::wstring, std::wstring>, RegistryKey::Value>;

inline RegistrySnapshot ValuesBelow(const RegistryKey& key, const std::wstring& path = {})
{
    RegistrySnapshot values{{{path, L""}, {}}};
    for (const std::wstring& name : key.ValueNames())
        values[{path, name}] = key.Get(name).value();
    for (const std::wstring& subkey : key.Subkeys())
        values.merge(ValuesBelow(key / subkey, path + L'\\' + subkey));
    return values;
}

// What a replacement of `before` by `after` may leave when it stopped at any point: each value as one set or the other
// holds it, none missing that both sets hold, and one that only `before` holds gone only once all of `after` is in
// place.
inline void ExpectOneSetOrTheOther(const RegistrySnapshot& left, const RegistrySnapshot& before,
                                   const RegistrySnapshot& after)
{
    const auto holds = [](const RegistrySnapshot& set, const RegistrySnapshot::value_type& entry) {
        const auto found = set.find(entry.first);
        return found != set.end() && found->second == entry.second;
    };
    const auto name = [](const RegistrySnapshot::key_type& place) { return ToUtf8(place.first + L'|' + place.second); };
    const bool allAfter = std::ranges::all_of(after, [&](const auto& entry) { return holds(left, entry); });
    for (const auto& entry : left)
        EXPECT_TRUE(holds(before, entry) || holds(after, entry)) << name(entry.first);
    for (const auto& [place, value] : before)
        EXPECT_TRUE(left.contains(place) || (allAfter && !after.contains(place))) << name(place);
    for (const auto& [place, value] : after)
        EXPECT_TRUE(left.contains(place) || !before.contains(place)) << name(place);
}
