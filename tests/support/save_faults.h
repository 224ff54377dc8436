// The faults that a save of a stored list is tried under, one at a time: the process ending before each of its changes
// in turn, each change refused alone, and every write, every deletion or the first write refused in one key that the
// save changes. Every loop is bounded by ForEachChangePoint. And what a load after a failed save must find.
#pragma once

#include "common/text.h"
#include "support/registry_faults.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

struct SaveFault {
    std::string What;
    // The process ends at the fault: nothing after it reaches the registry, and the list in memory is gone with it.
    bool Stops = false;
    std::function<std::shared_ptr<RegistryFault>()> Make;
};

// A test's name made of the words that describe its case: "one added first" gives "OneAddedFirst".
[[nodiscard]] inline std::string TestNameOf(const char* words)
{
    std::string name;
    bool startsWord = true;
    for (const char* letter = words; *letter; ++letter) {
        const bool alphanumeric = std::isalnum(static_cast<unsigned char>(*letter)) != 0;
        if (alphanumeric)
            name += startsWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(*letter))) : *letter;
        startsWord = !alphanumeric;
    }
    return name;
}

// The first value that the module sets in the key is refused, and nothing else.
[[nodiscard]] inline std::shared_ptr<RegistryFault> RefuseFirstValueOfKey(const std::wstring& keyPath)
{
    return std::make_shared<RegistryFault>(
        GetModuleHandleW(nullptr), [keyPath, refused = false](const RegistryChange& change, int) mutable {
            if (refused || change.Kind != kSetValue || !registry_faults::SameKey(change.Key, keyPath))
                return false;
            return refused = true;
        });
}

// Calls attempt(fault) for each fault in turn. An attempt sets up the list, runs the save under fault.Make(), drops
// the fault, checks what a fresh load finds, and returns whether the fault was met. `keys` are the keys that the save
// changes when nothing fails (KeysChangedBy).
inline void ForEachSaveFault(int bound, const std::vector<std::wstring>& keys,
                             const std::function<bool(const SaveFault& fault)>& attempt)
{
    ForEachChangePoint(bound, [&](int change) {
        return attempt(
            {"stopped at change " + std::to_string(change), true, [change] { return StopChangesAt(change); }});
    });
    ForEachChangePoint(bound, [&](int change) {
        return attempt({"change " + std::to_string(change) + " alone refused", false, [change] {
                            return std::make_shared<RegistryFault>(
                                GetModuleHandleW(nullptr),
                                [change](const RegistryChange&, int number) { return number == change; });
                        }});
    });
    constexpr struct {
        const char* What;
        unsigned Kinds;
    } kRefusals[] = {{"values set", kSetValue},
                     {"values deleted", kDeleteValue},
                     {"made, deleted or renamed", kCreateKey | kDeleteKey | kRenameKey}};
    for (const std::wstring& key : keys) {
        const std::string name = ToUtf8(key);
        for (const auto& refusal : kRefusals) {
            static_cast<void>(attempt({name + ": " + refusal.What + " refused", false,
                                       [&key, kinds = refusal.Kinds] { return RefuseChangesOfKey(key, kinds); }}));
        }
        static_cast<void>(
            attempt({name + ": its first value refused", false, [&key] { return RefuseFirstValueOfKey(key); }}));
    }
}

// Each stored record that a change keeps loads once, as stored or as saved; each record that loads is one of those, or
// a stored one that the change deletes. `change.Stored` lists the stored records, `change.Saved` the saved ones, each
// beside the index of the stored one that it continues (below 0 for none); `describe` names a record in a message.
template <typename Change, typename Records, typename Describe>
void ExpectWholeRecords(const Change& change, const Records& loaded, const Describe& describe)
{
    for (const auto& [from, marked] : change.Saved) {
        if (from < 0)
            continue;
        const auto copies = std::ranges::count_if(
            loaded, [&](const auto& held) { return held == marked || held == change.Stored[from]; });
        EXPECT_EQ(copies, 1) << "copies of " << describe(marked);
    }
    for (const auto& held : loaded) {
        const bool known = std::ranges::count(change.Stored, held) ||
                           std::ranges::any_of(change.Saved, [&](const auto& saved) { return saved.second == held; });
        EXPECT_TRUE(known) << "foreign: " << describe(held) << " " << held.Mark;
    }
}
