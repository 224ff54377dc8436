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
#include <utility>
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

namespace list_save_detail {

// The steps of SaveOverStored, each named; one object for one save.
template <typename Place>
class OverStoredSave {
public:
    OverStoredSave(std::vector<PlacedRecord<Place>> records, const std::vector<Place>& stored, TwinRule twinRule,
                   const ListSaveSteps<Place>& steps)
        : m_records(std::move(records)), m_stored(stored), m_twinRule(twinRule),
          m_steps(steps), m_saving{std::vector<RecordSaving>(m_records.size(), RecordSaving::Refused), {}}
    {}

    ListSaving<Place> Run()
    {
        KeepOneRecordForEachPlace();
        NoteHolders();
        WriteEachRecordOnceItsPlaceIsFree();
        // After a write that failed, nothing is deleted: a stored record that no record of the list seems to hold may
        // be one that was renamed, whose new place could not be written.
        if (!AnyFailedOrBlocked())
            CollectObsoletePlaces();
        return std::move(m_saving);
    }

private:
    enum class Readiness {
        Now,    // the place is free, or its holder is already safe elsewhere
        Later,  // its holder is still to be written
        Never,  // its holder could not be moved
    };

    [[nodiscard]] int Count() const { return static_cast<int>(m_records.size()); }

    // Of the records that belong in one place, all but one lose their place (TwinRule).
    void KeepOneRecordForEachPlace()
    {
        std::map<Place, std::vector<int>> twins;
        for (int record = 0; record < Count(); ++record) {
            if (m_records[record].Target)
                twins[*m_records[record].Target].push_back(record);
        }
        for (const auto& [place, group] : twins) {
            const int kept = KeptTwin(place, group);
            for (const int record : group) {
                if (record != kept)
                    m_records[record].Target.reset();
            }
        }
        for (int record = 0; record < Count(); ++record) {
            if (m_records[record].Target)
                m_pending.push_back(record);
        }
    }

    [[nodiscard]] int KeptTwin(const Place& place, const std::vector<int>& group) const
    {
        const auto settled = std::ranges::find_if(group, [&](int record) { return m_records[record].Source == place; });
        if (settled != group.end())
            return *settled;
        return m_twinRule == TwinRule::KeepFirst ? group.front() : group.back();
    }

    void NoteHolders()
    {
        for (int record = 0; record < Count(); ++record) {
            if (m_records[record].Source)
                m_holders.try_emplace(*m_records[record].Source, record);
        }
    }

    [[nodiscard]] Readiness ReadinessOf(int record) const
    {
        const auto holder = m_holders.find(*m_records[record].Target);
        if (holder == m_holders.end() || holder->second == record || m_spares.contains(holder->second))
            return Readiness::Now;
        if (std::ranges::find(m_pending, holder->second) != m_pending.end())
            return Readiness::Later;
        return m_saving.Records[holder->second] == RecordSaving::Written ? Readiness::Now : Readiness::Never;
    }

    void WriteEachRecordOnceItsPlaceIsFree()
    {
        while (!m_pending.empty()) {
            if (!WriteEveryReadyRecord())
                PartRing();
        }
    }

    // Whether any record was settled, written or not.
    bool WriteEveryReadyRecord()
    {
        bool progress = false;
        for (auto record = m_pending.begin(); record != m_pending.end();) {
            const Readiness readiness = ReadinessOf(*record);
            if (readiness == Readiness::Later) {
                ++record;
                continue;
            }
            m_saving.Records[*record] = readiness == Readiness::Never ? RecordSaving::Blocked : Write(*record);
            record = m_pending.erase(record);
            progress = true;
        }
        return progress;
    }

    [[nodiscard]] RecordSaving Write(int record) const
    {
        return m_steps.Write(record, *m_records[record].Target) ? RecordSaving::Written : RecordSaving::Failed;
    }

    // The records left wait on each other in a ring: the holder of the first one's place goes to a spare place, or,
    // when there is none, the first one stays where it is.
    void PartRing()
    {
        const int first = m_pending.front();
        const int holder = m_holders.at(*m_records[first].Target);
        const std::optional<Place> spare = m_steps.WriteToSpare ? m_steps.WriteToSpare(holder) : std::nullopt;
        if (spare) {
            m_spares.emplace(holder, *spare);
        } else {
            m_saving.Records[first] = RecordSaving::Blocked;
            m_pending.erase(m_pending.begin());
        }
    }

    [[nodiscard]] bool AnyFailedOrBlocked() const
    {
        return std::ranges::any_of(m_saving.Records, [](RecordSaving state) {
            return state == RecordSaving::Failed || state == RecordSaving::Blocked;
        });
    }

    // What stays: every place that was written, and every copy of a record that was not.
    void CollectObsoletePlaces()
    {
        std::set<Place> kept;
        std::set<Place> candidates(m_stored.begin(), m_stored.end());
        for (int record = 0; record < Count(); ++record) {
            const PlacedRecord<Place>& placed = m_records[record];
            if (m_saving.Records[record] == RecordSaving::Written)
                kept.insert(*placed.Target);
            else if (placed.Source && !m_spares.contains(record))
                kept.insert(*placed.Source);
        }
        for (const auto& [record, spare] : m_spares) {
            candidates.insert(spare);
            if (m_saving.Records[record] != RecordSaving::Written)
                kept.insert(spare);
        }
        std::ranges::set_difference(candidates, kept, std::back_inserter(m_saving.Obsolete));
    }

    std::vector<PlacedRecord<Place>> m_records;
    const std::vector<Place>& m_stored;
    const TwinRule m_twinRule;
    const ListSaveSteps<Place>& m_steps;
    ListSaving<Place> m_saving;
    std::vector<int> m_pending;      // records with a place, not yet written
    std::map<Place, int> m_holders;  // stored place, and the record that it holds
    std::map<int, Place> m_spares;   // records that have a second copy, so that their stored place is free
};

}  // namespace list_save_detail

// `stored` names every place that holds something now. Places compare as the store compares them.
template <typename Place>
[[nodiscard]] ListSaving<Place> SaveOverStored(std::vector<PlacedRecord<Place>> records,
                                               const std::vector<Place>& stored, TwinRule twinRule,
                                               const ListSaveSteps<Place>& steps)
{
    return list_save_detail::OverStoredSave<Place>(std::move(records), stored, twinRule, steps).Run();
}
