// Loading and saving a list that keeps each record in a subkey of its own, through staging keys and single renames.
#include "services/keyed_list.h"

#include "services/key_names.h"
#include "services/stored_lock.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace {

constexpr wchar_t kSeparator = L'\\';
// Above the first character of any name that a person gives.
constexpr const wchar_t* kHighestSparePrefix = L"\uFFFD";
// Of the spare names, how many are tried for a key set aside.
constexpr int kAsideNameTries = 64;

// What the marker value of a key says.
struct Marker {
    bool Present = false;
    bool Whole = false;  // the record below it is complete
    OString Target;      // the key that it goes to
    OString Aside;       // where the key that it replaces goes first; empty when none
    OString Replaced;    // the key that its record leaves; empty when none
    int Save = 0;        // the save that wrote it, greater than any before it in the list
};

OString EncodeMarker(const Marker& marker)
{
    const OString separator(kSeparator);
    return marker.Target + separator + marker.Aside + separator + marker.Replaced + separator + OString(marker.Save);
}

Marker DecodeMarker(const OString& text)
{
    Marker marker{.Present = true};
    if (text.IsEmpty())
        return marker;
    std::vector<OString> parts;
    std::wstring_view rest = text.WideView();
    for (size_t separator; (separator = rest.find(kSeparator)) != std::wstring_view::npos;) {
        parts.emplace_back(rest.substr(0, separator));
        rest.remove_prefix(separator + 1);
    }
    parts.emplace_back(rest);
    // A marker of another form is no whole record: it is ignored, and the next save removes its key.
    if (parts.size() != 4 || !FitsKeyName(parts[0]))
        return marker;
    marker.Whole = true;
    marker.Target = parts[0];
    marker.Aside = parts[1];
    marker.Replaced = parts[2];
    marker.Save = parts[3].ToInt();
    return marker;
}

// A name that only a save gives a key: "~" and digits. A record may have one too, so a name alone proves nothing.
bool IsSpareName(const OString& name)
{
    const std::wstring_view text = name.WideView();
    return text.size() > 1 && text.front() == L'~' && std::ranges::all_of(text.substr(1), [](wchar_t character) {
               return character >= L'0' && character <= L'9';
           });
}

OString KeyPath(const OString& listKey, const OString& name)
{
    return ORegistry::PathBelow(listKey, {name});
}

OString MarkerPath(const OString& listKey, const OString& name)
{
    return ORegistry::PathBelow(listKey, {name, kStagedValueName});
}

// The subkeys of a list as a load or a save finds them, and what their markers make of them.
class ListedKeys {
public:
    ListedKeys(const ORegistry& registry, const OString& listKey) : m_registry(registry), m_listKey(listKey)
    {
        OStringArray names;
        registry.EnumKeys(listKey, names);
        for (const OString& name : names) {
            Key key{name, ReadMarker(name)};
            m_index.emplace(FoldKeyName(name), static_cast<int>(m_keys.size()));
            m_keys.push_back(std::move(key));
        }
        for (const Key& key : m_keys) {
            m_lastSave = std::max(m_lastSave, key.Mark.Save);
            if (key.Mark.Whole) {
                m_referenced.insert(FoldKeyName(key.Mark.Aside));
                m_referenced.insert(FoldKeyName(key.Mark.Replaced));
            }
        }
        for (Key& key : m_keys)
            key.Ignored = IsIgnored(key);
    }

    struct Key {
        OString Name;
        Marker Mark;
        bool Ignored = false;
    };

    [[nodiscard]] const std::vector<Key>& All() const { return m_keys; }
    // The keys as they were listed, for renames among them that need not list them again.
    [[nodiscard]] KnownSubkeys Known() const
    {
        OStringArray names;
        for (const Key& key : m_keys)
            names.Add(key.Name);
        return KnownSubkeys(names);
    }
    [[nodiscard]] int LastSave() const { return m_lastSave; }

    [[nodiscard]] const Key* Find(const OString& name) const
    {
        if (name.IsEmpty())
            return nullptr;
        const auto found = m_index.find(FoldKeyName(name));
        return found == m_index.end() ? nullptr : &m_keys[found->second];
    }

    // Whether a name is used by a key, or by a marker that may still point at a key of that name.
    [[nodiscard]] bool IsTaken(const std::wstring& folded) const
    {
        return m_index.contains(folded) || m_referenced.contains(folded);
    }

    // A key in place that a save has not yet cleared.
    [[nodiscard]] static bool IsPlaced(const Key& key)
    {
        return key.Mark.Whole && NameOneKey(key.Mark.Target, key.Name);
    }
    [[nodiscard]] static bool IsStaged(const Key& key) { return key.Mark.Whole && !IsPlaced(key); }

    // Whether a load takes the key as the record of its target.
    [[nodiscard]] bool Stands(const Key& key) const
    {
        if (key.Ignored)
            return false;
        if (!IsStaged(key))
            return true;
        // A staged record stands for one whose stored key no longer holds it: gone, set aside, or taken by another
        // record of the same save. A new record stands while its target holds nothing.
        if (key.Mark.Replaced.IsEmpty())
            return !HoldsRecord(key.Mark.Target, key);
        const Key* replaced = Find(key.Mark.Replaced);
        return !HoldsRecord(key.Mark.Replaced, key) || (IsPlaced(*replaced) && replaced->Mark.Save >= key.Mark.Save);
    }

private:
    Marker ReadMarker(const OString& name) const
    {
        const OString path = MarkerPath(m_listKey, name);
        if (!m_registry.QueryValueInfo(path))
            return {};
        return DecodeMarker(m_registry.GetString(path));
    }

    bool IsEmptyKey(const OString& name) const
    {
        OStringArray names;
        return m_registry.EnumValues(KeyPath(m_listKey, name), names) == 0 &&
               m_registry.EnumKeys(KeyPath(m_listKey, name), names) == 0;
    }

    // What a stopped save left that is no record: a staging key not yet whole, an empty key that a save made, a key set
    // aside, and a key whose record a key in place now holds.
    bool IsIgnored(const Key& key) const
    {
        if (key.Mark.Present && !key.Mark.Whole)
            return true;
        if (!key.Mark.Present && IsSpareName(key.Name) && IsEmptyKey(key.Name))
            return true;
        return std::ranges::any_of(m_keys, [&](const Key& other) {
            if (!other.Mark.Whole || &other == &key)
                return false;
            if (NameOneKey(other.Mark.Aside, key.Name))
                return true;
            return IsPlaced(other) && NameOneKey(other.Mark.Replaced, key.Name) &&
                   !(IsPlaced(key) && key.Mark.Save >= other.Mark.Save);
        });
    }

    // Whether the key of that name holds a record, seen from a staged key (which a chain of staged keys cannot loop).
    bool HoldsRecord(const OString& name, const Key& from) const
    {
        const Key* key = Find(name);
        if (!key || key == &from || key->Ignored)
            return false;
        return !IsStaged(*key) || (key->Mark.Save < from.Mark.Save && Stands(*key));
    }

    const ORegistry& m_registry;
    OString m_listKey;
    std::vector<Key> m_keys;
    std::map<std::wstring, int> m_index;
    std::set<std::wstring> m_referenced;
    int m_lastSave = 0;
};

}  // namespace

KeyedListLoad LoadKeyedList(const ORegistry& registry, const OString& listKey)
{
    const StoredLock lock(registry, listKey);
    const ListedKeys keys(registry, listKey);
    KeyedListLoad load;
    for (const ListedKeys::Key& key : keys.All()) {
        if (key.Mark.Present)
            load.NeedsSave = true;
        if (!keys.Stands(key)) {
            load.NeedsSave = true;
            continue;
        }
        const OString& keyName = key.Mark.Whole ? key.Mark.Target : key.Name;
        load.Records.push_back({keyName, KeyPath(listKey, key.Name), key.Name});
    }
    std::ranges::stable_sort(load.Records, {}, [](const KeyedRecordKey& record) { return record.KeyName; });
    return load;
}

namespace {

enum class RecordState { Unchanged, Staged, Moved, Placed, Failed, Blocked, Refused };

struct SavedRecord {
    std::optional<OString> Target;
    const ListedKeys::Key* Source = nullptr;  // the key that a load reads it from now
    RecordState State = RecordState::Refused;
    OString Staging;      // the staging key, once it is whole
    OString Aside;        // where the key in the record's place goes first; empty when its place is free
    OString Replaced;     // the stored key that it leaves for another; empty when none
    bool Marked = false;  // its key holds a marker to be cleared once it is in place
    OString FinalKey;
};

// One save of a list: the steps in the order in which they run.
class KeyedSave {
public:
    KeyedSave(const ORegistry& registry, const OString& listKey, const std::vector<KeyedRecordSave>& records)
        : m_registry(registry), m_listKey(listKey), m_records(records), m_keys(registry, listKey),
          m_siblings(m_keys.Known()), m_save(m_keys.LastSave() + 1), m_saved(records.size())
    {}

    KeyedListSaving Run(KeyedTwinRule twinRule)
    {
        FindSources();
        DeleteWhatAStoppedSaveLeft();
        ChooseOnePerKey(twinRule);
        FindUnchanged();
        StageChanged();
        BlockWhatWouldLoseARecord();
        PutInPlace();
        const bool cleared = DeleteWhatNoRecordHolds() && ClearMarkers();

        KeyedListSaving result{cleared, {}};
        for (const SavedRecord& saved : m_saved) {
            result.Saved &= saved.State == RecordState::Placed || saved.State == RecordState::Unchanged;
            result.StoredKeys.push_back(saved.FinalKey);
        }
        return result;
    }

private:
    OString Path(const OString& name) const { return KeyPath(m_listKey, name); }

    // A key with subkeys goes one key at a time, so it first says that it is no record: wherever its deletion stops,
    // no load takes what is left of it for one.
    bool DeleteKey(const OString& name)
    {
        OStringArray subkeys;
        const bool deleted =
            (m_registry.EnumKeys(Path(name), subkeys) <= 0 || m_registry.SetString(MarkerPath(m_listKey, name), {})) &&
            (m_registry.Delete(Path(name), true) || !m_registry.KeyExists(Path(name)));
        if (deleted)
            m_siblings.Deleted(name);
        else
            m_siblings.Forget();
        return deleted;
    }

    // A spare name that no key has and no marker gives, beginning with `prefix`: "~" and one more digit at least.
    // A number that was taken stays taken for the rest of the save, so each prefix's search goes on where it ended.
    OString FreeName(const OString& prefix = "~")
    {
        for (int& number = m_nextFreeNumber[FoldKeyName(prefix)];;) {
            const OString name = prefix + OString(++number);
            if (!m_keys.IsTaken(FoldKeyName(name)) && m_chosen.insert(FoldKeyName(name)).second)
                return name;
        }
    }

    // Each record's stored key, when a load would read the record from it; a key is the source of one record only.
    void FindSources()
    {
        std::set<const ListedKeys::Key*> claimed;
        for (size_t record = 0; record < m_records.size(); ++record) {
            m_saved[record].Target = m_records[record].KeyName;
            const ListedKeys::Key* key = m_keys.Find(m_records[record].StoredKey);
            if (key && m_keys.Stands(*key) && claimed.insert(key).second)
                m_saved[record].Source = key;
        }
        // A record that was never stored, as from an import, takes the place of its unclaimed namesake: should it not
        // be written, that key still holds a record and stays.
        for (size_t record = 0; record < m_records.size(); ++record) {
            const std::optional<OString>& target = m_records[record].KeyName;
            if (m_saved[record].Source || !m_records[record].StoredKey.IsEmpty() || !target)
                continue;
            const ListedKeys::Key* key = m_keys.Find(*target);
            if (key && m_keys.Stands(*key) && claimed.insert(key).second)
                m_saved[record].Source = key;
        }
        for (SavedRecord& saved : m_saved) {
            saved.FinalKey = saved.Source ? saved.Source->Name : OString();
            if (saved.Source)
                m_holders.emplace(FoldKeyName(saved.Source->Name), &saved);
        }
    }

    // The key that is in the place of that name now.
    const ListedKeys::Key* Occupant(const OString& name) const
    {
        const ListedKeys::Key* key = m_keys.Find(name);
        return key && !m_deleted.contains(FoldKeyName(key->Name)) ? key : nullptr;
    }

    // What no load takes as a record goes before anything is written.
    void DeleteWhatAStoppedSaveLeft()
    {
        for (const ListedKeys::Key& key : m_keys.All()) {
            if (!m_keys.Stands(key) && DeleteKey(key.Name))
                m_deleted.insert(FoldKeyName(key.Name));
        }
    }

    void ChooseOnePerKey(KeyedTwinRule twinRule)
    {
        std::map<std::wstring, std::vector<size_t>> twins;
        for (size_t record = 0; record < m_saved.size(); ++record) {
            if (const std::optional<OString>& target = m_saved[record].Target; target && FitsKeyName(*target))
                twins[FoldKeyName(*target)].push_back(record);
        }
        for (const auto& [folded, group] : twins) {
            const auto settled = std::ranges::find_if(group, [&](size_t record) {
                return m_saved[record].Source && FoldKeyName(m_saved[record].Source->Name) == folded;
            });
            const size_t kept = settled != group.end()                 ? *settled
                                : twinRule == KeyedTwinRule::KeepFirst ? group.front()
                                                                       : group.back();
            m_saved[kept].State = RecordState::Staged;  // for now: to be written
        }
    }

    bool IsStoredAsIs(size_t record) const
    {
        const SavedRecord& saved = m_saved[record];
        const KeyedRecordSave& given = m_records[record];
        return saved.Source && !saved.Source->Mark.Present && saved.Source->Name == *saved.Target && given.IsStoredAs &&
               given.IsStoredAs(Path(saved.Source->Name));
    }

    // A record that its stored key holds as it would be written, but under another name or spelling, needs only that
    // key renamed: when nothing is in its place and no other record is bound for the key that it leaves.
    bool MayMove(size_t record) const
    {
        const SavedRecord& saved = m_saved[record];
        const KeyedRecordSave& given = m_records[record];
        if (!saved.Source || saved.Source->Mark.Present || !given.IsStoredAs ||
            !given.IsStoredAs(Path(saved.Source->Name)))
            return false;
        const ListedKeys::Key* occupant = Occupant(*saved.Target);
        if (occupant && occupant != saved.Source)
            return false;
        for (size_t other = 0; other < m_saved.size(); ++other) {
            if (other != record && m_saved[other].Target && NameOneKey(*m_saved[other].Target, saved.Source->Name))
                return false;
        }
        return true;
    }

    void FindUnchanged()
    {
        for (size_t record = 0; record < m_saved.size(); ++record) {
            SavedRecord& saved = m_saved[record];
            if (saved.State != RecordState::Staged)
                continue;
            if (IsStoredAsIs(record)) {
                saved.State = RecordState::Unchanged;
            } else if (MayMove(record)) {
                saved.State = RecordState::Moved;
                m_chosen.insert(FoldKeyName(*saved.Target));
            }
        }
    }

    // Writes the record whole into a staging key, whose marker says from the first change on that it is no record.
    bool Stage(size_t record)
    {
        SavedRecord& saved = m_saved[record];
        const OString staging = FreeName();
        // The name of the key set aside begins with the staging key's, so that the staging key lies between its old
        // and new names: a registry has been seen to mis-file a key renamed to the place right after its own.
        if (Occupant(*saved.Target))
            saved.Aside = FreeName(staging);
        if (saved.Source && !NameOneKey(saved.Source->Name, *saved.Target))
            saved.Replaced = saved.Source->Name;
        // Made by its first value, or left out by the deletion below if not whole.
        m_siblings.Made(staging);
        const bool written =
            m_registry.SetString(MarkerPath(m_listKey, staging), {}) && m_records[record].Write(Path(staging)) &&
            m_registry.SetString(MarkerPath(m_listKey, staging),
                                 EncodeMarker({true, true, *saved.Target, saved.Aside, saved.Replaced, m_save}));
        if (written) {
            saved.Staging = staging;
            saved.Marked = true;
            return true;
        }
        // Not whole, so no load takes it; what the registry keeps of it, the next save removes.
        DeleteKey(staging);
        return false;
    }

    void StageChanged()
    {
        for (size_t record = 0; record < m_saved.size(); ++record) {
            if (m_saved[record].State == RecordState::Staged && !Stage(record))
                m_saved[record].State = RecordState::Failed;
        }
    }

    // The record whose stored key is the one of that name, if any.
    const SavedRecord* HolderOf(const OString& name) const
    {
        const auto holder = m_holders.find(FoldKeyName(name));
        return holder == m_holders.end() ? nullptr : holder->second;
    }

    // A record goes in place only when the key that it replaces holds no record that stays there or is not staged.
    void BlockWhatWouldLoseARecord()
    {
        for (bool changed = true; changed;) {
            changed = false;
            for (SavedRecord& saved : m_saved) {
                if (saved.State != RecordState::Staged)
                    continue;
                const SavedRecord* holder = HolderOf(*saved.Target);
                if (holder && holder != &saved && holder->State != RecordState::Staged) {
                    saved.State = RecordState::Blocked;
                    changed = true;
                }
            }
        }
    }

    // The names that a staging key passes through where a single rename could lose a sibling: "~" names, and names
    // above every record's, which begin with the highest character. Its marker tells a load what it is there. A name
    // that a marker gives or that this save has chosen is never one, as a key under it would count as set aside.
    ORegistry::SpareName SpareNames() const
    {
        return [this](int n) {
            const OString name = OString(n % 2 ? kHighestSparePrefix : L"~") + OString(n / 2 + 1);
            const std::wstring folded = FoldKeyName(name);
            return m_keys.IsTaken(folded) || m_chosen.contains(folded) ? OString() : name;
        };
    }

    // The key in a record's place goes aside by a single rename only: under any name but the one that the staging
    // key's marker gives, a load would take it for a record. Where the name chosen would take two renames, the marker
    // first gives another, one that a single rename reaches; either name is free at every point.
    bool SetAside(SavedRecord& saved, const ListedKeys::Key& occupant)
    {
        const OString path = Path(occupant.Name);
        if (!m_registry.RenamesInOneStep(path, saved.Aside, &m_siblings)) {
            const ORegistry::SpareName spareNames = SpareNames();
            std::optional<OString> direct;
            for (int n = 0; n < kAsideNameTries && !direct; ++n) {
                if (const OString name = spareNames(n);
                    FitsKeyName(name) && m_registry.RenamesInOneStep(path, name, &m_siblings))
                    direct = name;
            }
            if (!direct ||
                !m_registry.SetString(MarkerPath(m_listKey, saved.Staging),
                                      EncodeMarker({true, true, *saved.Target, *direct, saved.Replaced, m_save})))
                return false;
            m_chosen.insert(FoldKeyName(*direct));
            saved.Aside = *direct;
        }
        return m_registry.RenameKey(path, saved.Aside, {}, &m_siblings);
    }

    // One rename. Where that takes more, the key first names its new place, so that a load finds the record under its
    // new name wherever the renames stop.
    bool Move(SavedRecord& saved)
    {
        const OString from = saved.Source->Name;
        const OString& to = *saved.Target;
        const bool respelt = NameOneKey(from, to);
        if (!respelt && m_registry.RenamesInOneStep(Path(from), to, &m_siblings))
            return m_registry.RenameKey(Path(from), to, {}, &m_siblings);
        if (!m_registry.SetString(MarkerPath(m_listKey, from), EncodeMarker({true, true, to, {}, {}, m_save})))
            return false;
        saved.Marked = true;
        if (m_registry.RenameKey(Path(from), to, SpareNames(), &m_siblings) || (respelt && Respell(saved, from)))
            return true;
        if (m_registry.KeyExists(Path(from)) && m_registry.Delete(MarkerPath(m_listKey, from), false))
            saved.Marked = false;
        return false;
    }

    // A registry may refuse a key a new spelling of its own name: the key then passes through a spare name.
    bool Respell(SavedRecord& saved, const OString& from)
    {
        const OString spare = FreeName();
        if (!m_registry.KeyExists(Path(from)) || !m_registry.RenameKey(Path(from), spare, SpareNames(), &m_siblings))
            return false;
        if (m_registry.RenameKey(Path(spare), *saved.Target, SpareNames(), &m_siblings))
            return true;
        if (!m_registry.RenameKey(Path(spare), from, SpareNames(), &m_siblings))
            saved.FinalKey = spare;
        return false;
    }

    bool Place(SavedRecord& saved)
    {
        const ListedKeys::Key* occupant = Occupant(*saved.Target);
        if (occupant && !SetAside(saved, *occupant))
            return false;
        if (occupant)
            m_setAside.insert(FoldKeyName(occupant->Name));
        if (m_registry.RenameKey(Path(saved.Staging), *saved.Target, SpareNames(), &m_siblings))
            return true;
        // Back by a single rename only, for the reason above; failing that, the record stays in its staging key.
        if (occupant && m_registry.RenameKey(Path(saved.Aside), occupant->Name, {}, &m_siblings))
            m_setAside.erase(FoldKeyName(occupant->Name));
        else if (occupant)
            KeepOutOfPlace(saved, *occupant);
        return false;
    }

    // A key set aside that cannot go back stays known for what it is. One that no record of this save holds, as a
    // record that the save was to replace, names its place in a marker of its own and loads there as before; failing
    // that, the staging key stays, whose marker keeps it out of sight.
    void KeepOutOfPlace(SavedRecord& saved, const ListedKeys::Key& occupant)
    {
        if (!HolderOf(occupant.Name) &&
            m_registry.SetString(MarkerPath(m_listKey, saved.Aside),
                                 EncodeMarker({true, true, occupant.Name, {}, {}, m_save}))) {
            m_keptAside.insert(FoldKeyName(saved.Aside));
            return;
        }
        m_keptAside.insert(FoldKeyName(saved.Staging));
        if (!saved.Source)
            saved.FinalKey = saved.Staging;
    }

    // Whether the record may go in place now: the record it comes after is in place, and whoever holds its key has
    // a whole copy elsewhere.
    bool MayPlace(size_t record) const
    {
        const std::optional<size_t>& after = m_records[record].After;
        if (after && *after < m_saved.size() && m_saved[*after].State != RecordState::Placed &&
            m_saved[*after].State != RecordState::Unchanged)
            return false;
        const SavedRecord* holder = HolderOf(*m_saved[record].Target);
        return !holder || holder == &m_saved[record] || holder->State == RecordState::Placed ||
               ((holder->State == RecordState::Staged || holder->State == RecordState::Failed) &&
                !holder->Staging.IsEmpty());
    }

    void PutInPlace()
    {
        for (size_t record = 0; record < m_saved.size(); ++record) {
            SavedRecord& saved = m_saved[record];
            if (saved.State != RecordState::Staged && saved.State != RecordState::Moved)
                continue;
            const bool moved = saved.State == RecordState::Moved;
            if (!MayPlace(record)) {
                saved.State = RecordState::Blocked;
            } else if (moved ? Move(saved) : Place(saved)) {
                // No key is left under the name that a moved record left.
                if (moved && !NameOneKey(saved.Source->Name, *saved.Target))
                    m_deleted.insert(FoldKeyName(saved.Source->Name));
                saved.State = RecordState::Placed;
                saved.FinalKey = *saved.Target;
            } else {
                saved.State = RecordState::Failed;
            }
        }
        // A record not put in place whose stored key went aside for another is read from its staging key.
        for (SavedRecord& saved : m_saved) {
            if ((saved.State == RecordState::Failed || saved.State == RecordState::Blocked) &&
                !saved.Staging.IsEmpty() && saved.Source && m_setAside.contains(FoldKeyName(saved.Source->Name)))
                saved.FinalKey = saved.Staging;
        }
    }

    // Keys set aside first, then every other key that holds no record of the list. A key stays in the place of a record
    // that was to replace it and is not there.
    bool DeleteWhatNoRecordHolds()
    {
        std::set<std::wstring> kept = m_keptAside;
        for (const SavedRecord& saved : m_saved) {
            if (!saved.FinalKey.IsEmpty())
                kept.insert(FoldKeyName(saved.FinalKey));
            const ListedKeys::Key* occupant = saved.State == RecordState::Failed || saved.State == RecordState::Blocked
                                                  ? Occupant(*saved.Target)
                                                  : nullptr;
            if (occupant && !m_setAside.contains(FoldKeyName(occupant->Name)))
                kept.insert(FoldKeyName(occupant->Name));
        }
        bool deleted = true;
        for (const SavedRecord& saved : m_saved) {
            if (saved.State == RecordState::Placed && !saved.Aside.IsEmpty())
                deleted &= DeleteKey(saved.Aside);
        }
        for (const ListedKeys::Key& key : m_keys.All()) {
            const std::wstring folded = FoldKeyName(key.Name);
            if (!kept.contains(folded) && !m_setAside.contains(folded) && !m_deleted.contains(folded))
                deleted &= DeleteKey(key.Name);
        }
        for (const SavedRecord& saved : m_saved) {
            if (saved.State != RecordState::Placed && !saved.Staging.IsEmpty() &&
                !kept.contains(FoldKeyName(saved.Staging)))
                deleted &= DeleteKey(saved.Staging);
        }
        return deleted;
    }

    // Each marker first loses the names that it gives of other keys, which may hold records again once their own
    // markers go; then the markers go. A record left in its staging key needs them all: it stands only while the key
    // that it left is known as another's.
    bool ClearMarkers() const
    {
        if (std::ranges::any_of(m_saved, [](const SavedRecord& saved) {
                return !saved.Staging.IsEmpty() && saved.FinalKey == saved.Staging;
            }))
            return false;
        bool cleared = true;
        for (const SavedRecord& saved : m_saved) {
            if (saved.State == RecordState::Placed && !(saved.Aside.IsEmpty() && saved.Replaced.IsEmpty()))
                cleared = cleared && m_registry.SetString(MarkerPath(m_listKey, *saved.Target),
                                                          EncodeMarker({true, true, *saved.Target, {}, {}, m_save}));
        }
        for (const SavedRecord& saved : m_saved) {
            if (saved.State == RecordState::Placed && saved.Marked)
                cleared = cleared && m_registry.Delete(MarkerPath(m_listKey, *saved.Target), false);
        }
        return cleared;
    }

    const ORegistry& m_registry;
    OString m_listKey;
    const std::vector<KeyedRecordSave>& m_records;
    ListedKeys m_keys;
    KnownSubkeys m_siblings;  // the list's keys as this save has left them so far
    int m_save;
    std::vector<SavedRecord> m_saved;
    std::set<std::wstring> m_chosen;     // names given to staging keys and keys set aside
    std::set<std::wstring> m_setAside;   // stored keys that went aside, by their former names
    std::set<std::wstring> m_deleted;    // keys that a stopped save left, deleted first
    std::set<std::wstring> m_keptAside;  // keys set aside that could not go back, and staging keys that must stay
    std::map<std::wstring, const SavedRecord*> m_holders;  // records by the folded name of their stored key
    std::map<std::wstring, int> m_nextFreeNumber;          // the last number tried, by the folded prefix
};

}  // namespace

KeyedListSaving SaveKeyedList(const ORegistry& registry, const OString& listKey,
                              const std::vector<KeyedRecordSave>& records, KeyedTwinRule twinRule)
{
    const StoredLock lock(registry, listKey);
    if (!lock.Held()) {
        KeyedListSaving refused;
        for (const KeyedRecordSave& record : records)
            refused.StoredKeys.push_back(record.StoredKey);
        return refused;
    }
    return KeyedSave(registry, listKey, records).Run(twinRule);
}
