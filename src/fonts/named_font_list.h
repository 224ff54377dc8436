// What the optional fonts and the custom character sets share: records known by name, saved only when they changed.
#pragma once

#include "fonts/font_key_save.h"
#include "fonts/font_keys.h"
#include "fonts/font_list.h"
#include "foundation/string.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class PrinterModel;

// A Record has a Name, a StoredKey, ComputeChecksum, ReadRegistry and WriteRegistry. Each record is stored in a key
// named after it, so two names that would give one key (ShareFontKey) are one name: a search finds either, without
// wildcards.
template <typename Record>
class NamedFontList : public FontList<Record> {
public:
    // A copy has its own records and the saved state of its source.
    NamedFontList(const NamedFontList& other) : NamedFontList(other.m_listKey) { *this = other; }
    NamedFontList& operator=(const NamedFontList& other)
    {
        if (this == &other)
            return *this;
        this->Clear();
        for (const Record& record : other)
            this->Add(std::make_unique<Record>(record));
        m_savedChecksum = other.m_savedChecksum;
        return *this;
    }

    // The index of the first record of that name, or of a name stored in the same key; else kNotFound.
    [[nodiscard]] int FindByName(const OString& name) const
    {
        return this->FindIf([&name](const Record& record) { return ShareFontKey(record.Name, name); });
    }

    // Deletes the first record of that name, if there is one.
    void RemoveByName(const OString& name) { this->RemoveAt(FindByName(name)); }

    // Puts the record in the place of the first one of that name, or else at the end, and returns it.
    Record* ReplaceByName(const OString& name, std::unique_ptr<Record> record)
    {
        const int index = FindByName(name);
        return index == kNotFound ? this->Add(std::move(record)) : this->ReplaceAt(index, std::move(record));
    }

    // Continues a CRC-32 over the records; an empty list gives the seed.
    [[nodiscard]] uint32_t ComputeChecksum(uint32_t seed) const
    {
        for (const Record& record : *this)
            seed = record.ComputeChecksum(seed);
        return seed;
    }

    // Replaces the records by the stored ones, sorted by name. A record takes its name from its "Name" value; one whose
    // value is missing or empty (edited by hand) is named after its key, so that the next save stores it again in place
    // of dropping it.
    void LoadFromRegistry(const PrinterModel& model)
    {
        const ListLock lock(model, m_listKey);
        this->Clear();
        const StoredFontKeys stored = LoadFontKeys(model, m_listKey);
        for (const StoredFontKey& key : stored.Keys)
            this->Add(ReadRecord(key));
        m_savedChecksum = stored.NeedsSave ? std::nullopt : std::optional(ComputeChecksum(0));
    }

    // Replaces the stored records, unless nothing changed since a load or save that found the list as it saved it. A
    // record that no key can hold is left out, and of records that share a key only one is stored: the one stored
    // there already, or else the last, as the registry would keep its values. What was stored for a record that is
    // left out stays as it was. False when any record would not come back at the next load; the next save then tries
    // again.
    bool SaveToRegistry(const PrinterModel& model)
    {
        const uint32_t checksum = ComputeChecksum(0);
        if (checksum == m_savedChecksum)
            return true;

        std::vector<FontKeyRecord> records;
        for (const Record& record : *this) {
            records.push_back({record.Name, FitsInFontKey(record.Name), record.StoredKey,
                               [&record](const ORegistry& key) { return record.WriteRegistry(key); },
                               [&record](const ORegistry& key) { return IsStoredAs(record, key); }});
        }
        std::vector<OString> storedKeys;
        const bool saved = SaveFontKeys(model, m_listKey, records, KeyedTwinRule::KeepLast, storedKeys);
        for (int index = 0; index < this->GetCount(); ++index)
            (*this)[index].StoredKey = storedKeys[index];
        m_savedChecksum = saved ? std::optional(checksum) : std::nullopt;
        return saved;
    }

protected:
    explicit NamedFontList(const char* listKey) : m_listKey(listKey) {}

private:
    static std::unique_ptr<Record> ReadRecord(const StoredFontKey& key)
    {
        auto record = std::make_unique<Record>();
        record->ReadRegistry(key.Registry);
        if (record->Name.IsEmpty())
            record->Name = key.Name;
        record->StoredKey = key.StoredKey;
        return record;
    }

    // Whether the key holds the record as its writer would store it.
    static bool IsStoredAs(const Record& record, const ORegistry& key)
    {
        Record stored;
        stored.ReadRegistry(key);
        return stored.ComputeChecksum(0) == record.ComputeChecksum(0);
    }

    const char* m_listKey;
    std::optional<uint32_t> m_savedChecksum;  // nothing when the stored form differs from every list
};
