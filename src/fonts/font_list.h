// The owning, ordered list behind the optional fonts, alias fonts, data fonts and character sets.
#pragma once

#include "foundation/string.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

// Visits the records themselves, not their owners.
template <typename Record>
class FontListIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<Record>;
    using difference_type = std::ptrdiff_t;

    FontListIterator() = default;
    explicit FontListIterator(const std::unique_ptr<value_type>* owner) : m_owner(owner) {}

    Record& operator*() const { return **m_owner; }
    Record* operator->() const { return m_owner->get(); }
    FontListIterator& operator++()
    {
        ++m_owner;
        return *this;
    }
    FontListIterator operator++(int) { return FontListIterator(m_owner++); }
    bool operator==(const FontListIterator&) const = default;

private:
    const std::unique_ptr<value_type>* m_owner = nullptr;
};

// `for (const AliasFont& font : list)`. A record keeps its address for as long as it is in the list.
template <typename Record>
class FontList {
public:
    [[nodiscard]] int GetCount() const { return static_cast<int>(m_records.size()); }
    [[nodiscard]] bool IsEmpty() const { return m_records.empty(); }

    // An index outside the list throws std::out_of_range.
    [[nodiscard]] Record& operator[](int index) { return *m_records.at(index); }
    [[nodiscard]] const Record& operator[](int index) const { return *m_records.at(index); }

    [[nodiscard]] auto begin() { return FontListIterator<Record>(m_records.data()); }
    [[nodiscard]] auto end() { return FontListIterator<Record>(m_records.data() + m_records.size()); }
    [[nodiscard]] auto begin() const { return FontListIterator<const Record>(m_records.data()); }
    [[nodiscard]] auto end() const { return FontListIterator<const Record>(m_records.data() + m_records.size()); }

    // Appends the record, whatever its name, and returns it. A null record is ignored.
    Record* Add(std::unique_ptr<Record> record)
    {
        return record ? m_records.emplace_back(std::move(record)).get() : nullptr;
    }

    // Deletes the record at the index and returns the one that takes its place. Throws as operator[] does.
    Record* ReplaceAt(int index, std::unique_ptr<Record> record)
    {
        return (m_records.at(index) = std::move(record)).get();
    }

    // Both delete the record and close the gap. What is not in the list is ignored.
    void RemoveAt(int index)
    {
        if (index >= 0 && index < GetCount())
            m_records.erase(m_records.begin() + index);
    }
    void Remove(const Record* record)
    {
        RemoveAt(FindIf([record](const Record& held) { return &held == record; }));
    }

    void Clear() { m_records.clear(); }

protected:
    using Records = std::vector<std::unique_ptr<Record>>;

    // The index of the first record for which the predicate holds, or kNotFound.
    template <typename Predicate>
    [[nodiscard]] int FindIf(Predicate predicate) const
    {
        const auto found = std::ranges::find_if(m_records, [&](const auto& held) { return predicate(*held); });
        return found == m_records.end() ? kNotFound : static_cast<int>(found - m_records.begin());
    }

    // Puts each record in the place of the first one with the same key, or else at the end. Returns their number.
    template <typename KeyOf>
    int Merge(Records records, KeyOf keyOf)
    {
        std::map<std::decay_t<std::invoke_result_t<KeyOf, const Record&>>, int> places;
        for (int index = 0; index < GetCount(); ++index)
            places.try_emplace(keyOf((*this)[index]), index);

        for (std::unique_ptr<Record>& record : records) {
            const auto [place, isNew] = places.try_emplace(keyOf(*record), GetCount());
            if (isNew)
                Add(std::move(record));
            else if constexpr (std::is_polymorphic_v<Record>)
                ReplaceAt(place->second, std::move(record));
            else
                (*this)[place->second] = *record;
        }
        return static_cast<int>(records.size());
    }

private:
    Records m_records;
};
