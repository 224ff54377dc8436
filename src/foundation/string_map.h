// Maps keyed by text. Entries are kept in descending order of their keys' CRC-32, and stored lists show that order.
#pragma once

#include "foundation/crc32.h"
#include "foundation/string.h"
#include "foundation/string_array.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// Values in descending order of their hashes. Several values may share a hash; the newest comes first.
template <typename T>
class OHashMap {
public:
    [[nodiscard]] int GetCount() const { return static_cast<int>(m_values.size()); }
    [[nodiscard]] bool IsEmpty() const { return m_values.empty(); }
    [[nodiscard]] T& operator[](int index) { return m_values.at(index); }
    [[nodiscard]] const T& operator[](int index) const { return m_values.at(index); }
    [[nodiscard]] auto begin() const { return m_values.begin(); }
    [[nodiscard]] auto end() const { return m_values.end(); }

    // The first index whose hash is not greater than `hash`.
    [[nodiscard]] int FindHashPosition(uint32_t hash) const
    {
        return static_cast<int>(std::ranges::lower_bound(m_hashes, hash, std::greater()) - m_hashes.begin());
    }

    // The indices of the values with this hash: from `first` up to, but without, `second`.
    [[nodiscard]] std::pair<int, int> FindCandidates(uint32_t hash) const
    {
        const auto [first, last] = std::ranges::equal_range(m_hashes, hash, std::greater());
        return {static_cast<int>(first - m_hashes.begin()), static_cast<int>(last - m_hashes.begin())};
    }

    // Returns the index of the new value.
    int InsertAt(uint32_t hash, T value)
    {
        const int index = FindHashPosition(hash);
        m_hashes.insert(m_hashes.begin() + index, hash);
        try {
            m_values.insert(m_values.begin() + index, std::move(value));
        } catch (...) {
            m_hashes.erase(m_hashes.begin() + index);
            throw;
        }
        return index;
    }

    // An index outside the map is ignored.
    void RemoveAt(int index)
    {
        if (index < 0 || index >= GetCount())
            return;
        m_hashes.erase(m_hashes.begin() + index);
        m_values.erase(m_values.begin() + index);
    }

    void Clear()
    {
        m_hashes.clear();
        m_values.clear();
    }

private:
    std::vector<uint32_t> m_hashes;
    std::vector<T> m_values;
};

// Keys are case-sensitive. Values are held by value and move when entries come or go: use std::unique_ptr for objects
// that the map owns and whose address must stay. Iterate with `for (const auto& [key, value] : map)`.
template <typename T>
class OStringMap {
public:
    struct Entry {
        OString Key;
        T Value;
    };

    [[nodiscard]] int GetCount() const { return m_entries.GetCount(); }
    [[nodiscard]] bool IsEmpty() const { return m_entries.IsEmpty(); }
    [[nodiscard]] auto begin() const { return m_entries.begin(); }
    [[nodiscard]] auto end() const { return m_entries.end(); }

    // An index outside the map throws std::out_of_range.
    [[nodiscard]] const OString& GetKeyAt(int index) const { return m_entries[index].Key; }
    [[nodiscard]] T& GetValueAt(int index) { return m_entries[index].Value; }
    [[nodiscard]] const T& GetValueAt(int index) const { return m_entries[index].Value; }

    // The index of the key's entry, or kNotFound.
    [[nodiscard]] int Find(const OString& key) const
    {
        const auto [first, last] = m_entries.FindCandidates(Crc32OfNarrowText(key));
        for (int index = first; index < last; ++index) {
            if (GetKeyAt(index) == key)
                return index;
        }
        return kNotFound;
    }

    [[nodiscard]] bool Contains(const OString& key) const { return Find(key) != kNotFound; }

    // The key's value, or null.
    [[nodiscard]] const T* Lookup(const OString& key) const
    {
        const int index = Find(key);
        return index == kNotFound ? nullptr : &GetValueAt(index);
    }
    [[nodiscard]] T* Lookup(const OString& key) { return const_cast<T*>(std::as_const(*this).Lookup(key)); }

    // Inserts or replaces, and returns the stored value.
    T& SetAt(const OString& key, T value)
    {
        if (T* stored = Lookup(key))
            return *stored = std::move(value);
        return GetValueAt(m_entries.InsertAt(Crc32OfNarrowText(key), {key, std::move(value)}));
    }

    // Removing what is absent changes nothing.
    void RemoveKey(const OString& key) { RemoveAt(Find(key)); }
    void RemoveAt(int index) { m_entries.RemoveAt(index); }
    void Clear() { m_entries.Clear(); }

    // In entry order.
    [[nodiscard]] OStringArray GetKeys() const
    {
        OStringArray keys;
        for (const Entry& entry : m_entries)
            keys.Add(entry.Key);
        return keys;
    }

private:
    OHashMap<Entry> m_entries;
};
