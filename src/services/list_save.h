// How a list that keeps each record in a place of its own (a subkey, or a numbered entry) is stored over what is there.
// Every record is written before anything is deleted; no place is written over while it holds a record that is still to
// be written elsewhere; and only when every write succeeded are the places deleted that no record of the list holds any
// more. A save that fails half-way, or refuses a record, thus leaves each stored record as it was or as it is now,
// never gone. A write that the store refuses part of the way through one record can leave that record's place holding a
// part of it; nothing that the list still needs is kept only there.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <vector>

enum class RecordSaving {
    Written,
    Failed,   // the write was refused; the place may hold a part of it
    Refused,  // the record cannot be stored, or a twin took its place
    Blocked,  // its place holds a record that could not be moved
};

// Of records that belong in one place, the one already stored there is written; failing that, the first or the last.
enum class TwinRule { KeepFirst, KeepLast };

template <typename Place>
struct PlacedRecord {
    std::optional<Place> Target;  // where the record belongs; nothing when it cannot be stored
    std::optional<Place> Source;  // the stored place that holds it now, if any
};

template <typename Place>
struct ListSaving {
    std::vector<RecordSaving> Records;  // in list order
    std::vector<Place> Obsolete;        // places that hold nothing that the list needs, for the caller to delete

    [[nodiscard]] bool AllWritten() const
    {
        return std::ranges::all_of(Records, [](RecordSaving saving) { return saving == RecordSaving::Written; });
    }
};

template <typename Place>
struct ListSaveSteps {
    std::function<bool(int record, const Place& place)> Write;
    // Writes the record to a free place that a load reads, to let two records trade places. Nothing when it cannot,
    // or when the list's records never trade places.
    std::function<std::optional<Place>(int record)> WriteToSpare;
};

// For each record, the first stored entry not yet taken for which a test holds, trying each test over all records in
// turn: the closest likeness first.
template <typename... Tests>
[[nodiscard]] std::vector<std::optional<int>> MatchStored(int recordCount, int entryCount, const Tests&... tests)
{
    std::vector<std::optional<int>> matches(recordCount);
    std::vector<bool> taken(entryCount);
    const auto pass = [&](const auto& same) {
        for (int record = 0; record < recordCount; ++record) {
            for (int entry = 0; entry < entryCount && !matches[record]; ++entry) {
                if (!taken[entry] && same(record, entry)) {
                    matches[record] = entry;
                    taken[entry] = true;
                }
            }
        }
    };
    (pass(tests), ...);
    return matches;
}

// `stored` names every place that holds something now. Places compare as the store compares them.
template <typename Place>
[[nodiscard]] ListSaving<Place> SaveOverStored(std::vector<PlacedRecord<Place>> records,
                                               const std::vector<Place>& stored, TwinRule twinRule,
                                               const ListSaveSteps<Place>& steps)
{
    const int count = static_cast<int>(records.size());
    ListSaving<Place> saving{std::vector<RecordSaving>(count, RecordSaving::Refused), {}};
    std::vector<int> pending;

    // One record for each place.
    std::map<Place, std::vector<int>> twins;
    for (int record = 0; record < count; ++record) {
        if (records[record].Target)
            twins[*records[record].Target].push_back(record);
    }
    for (const auto& [place, group] : twins) {
        const auto settled = std::ranges::find_if(group, [&](int record) { return records[record].Source == place; });
        const int kept = settled != group.end()            ? *settled
                         : twinRule == TwinRule::KeepFirst ? group.front()
                                                           : group.back();
        for (const int record : group) {
            if (record != kept)
                records[record].Target.reset();
        }
    }
    for (int record = 0; record < count; ++record) {
        if (records[record].Target)
            pending.push_back(record);
    }

    std::map<Place, int> holders;
    for (int record = 0; record < count; ++record) {
        if (records[record].Source)
            holders.try_emplace(*records[record].Source, record);
    }
    std::map<int, Place> spares;  // records that have a second copy, so that their stored place is free

    // Whether the record's place can be written now: true, false for never, or nothing while its holder waits.
    const auto canWrite = [&](int record) -> std::optional<bool> {
        const auto holder = holders.find(*records[record].Target);
        if (holder == holders.end() || holder->second == record || spares.contains(holder->second))
            return true;
        if (std::ranges::find(pending, holder->second) != pending.end())
            return std::nullopt;
        return saving.Records[holder->second] == RecordSaving::Written;
    };

    while (!pending.empty()) {
        bool progress = false;
        for (auto record = pending.begin(); record != pending.end();) {
            const std::optional<bool> ready = canWrite(*record);
            if (!ready) {
                ++record;
                continue;
            }
            saving.Records[*record] = !*ready                                          ? RecordSaving::Blocked
                                      : steps.Write(*record, *records[*record].Target) ? RecordSaving::Written
                                                                                       : RecordSaving::Failed;
            record = pending.erase(record);
            progress = true;
        }
        if (progress || pending.empty())
            continue;
        // The records left wait on each other in a ring: one of them goes to a spare place first.
        const int first = pending.front();
        const int holder = holders.at(*records[first].Target);
        const std::optional<Place> spare = steps.WriteToSpare ? steps.WriteToSpare(holder) : std::nullopt;
        if (spare) {
            spares.emplace(holder, *spare);
        } else {
            saving.Records[first] = RecordSaving::Blocked;
            pending.erase(pending.begin());
        }
    }

    // After a write that failed, nothing is deleted: a stored record that no record of the list seems to hold may be
    // one that was renamed, whose new place could not be written.
    if (std::ranges::any_of(saving.Records, [](RecordSaving state) {
            return state == RecordSaving::Failed || state == RecordSaving::Blocked;
        }))
        return saving;

    // What stays: every place that was written, and every copy of a record that was not.
    std::set<Place> kept;
    std::set<Place> candidates(stored.begin(), stored.end());
    for (int record = 0; record < count; ++record) {
        const PlacedRecord<Place>& placed = records[record];
        const RecordSaving state = saving.Records[record];
        if (state == RecordSaving::Written)
            kept.insert(*placed.Target);
        else if (placed.Source && !spares.contains(record))
            kept.insert(*placed.Source);
    }
    for (const auto& [record, spare] : spares) {
        candidates.insert(spare);
        if (saving.Records[record] != RecordSaving::Written)
            kept.insert(spare);
    }
    std::ranges::set_difference(candidates, kept, std::back_inserter(saving.Obsolete));
    return saving;
}
