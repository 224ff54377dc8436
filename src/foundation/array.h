// Growable arrays with signed indices.
#pragma once

#include "foundation/string.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

// Holds its elements by value; elements that the array adds itself are zero or empty. It is a standard range, so
// range-for, std::span and the algorithms work on it. T may be move-only.
template <typename T>
class OTypedArray {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    OTypedArray() = default;
    OTypedArray(std::initializer_list<T> elements) : m_elements(elements) {}

    [[nodiscard]] int GetCount() const { return static_cast<int>(m_elements.size()); }
    [[nodiscard]] bool IsEmpty() const { return m_elements.empty(); }
    [[nodiscard]] bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }

    // An index outside the array throws std::out_of_range.
    [[nodiscard]] decltype(auto) operator[](int index) { return m_elements.at(index); }
    [[nodiscard]] decltype(auto) operator[](int index) const { return m_elements.at(index); }

    [[nodiscard]] iterator begin() { return m_elements.begin(); }
    [[nodiscard]] iterator end() { return m_elements.end(); }
    [[nodiscard]] const_iterator begin() const { return m_elements.begin(); }
    [[nodiscard]] const_iterator end() const { return m_elements.end(); }

    void SetSize(int count) { m_elements.resize(std::max(count, 0)); }
    void RemoveAll() { m_elements.clear(); }

    // Returns the index of the new element.
    int Add(T element)
    {
        m_elements.push_back(std::move(element));
        return GetCount() - 1;
    }

    // Stores the element, first growing the array when the index lies beyond its end.
    void SetAtGrow(int index, T element)
    {
        GrowTo(index + 1);
        (*this)[index] = std::move(element);
    }

    // Opens `count` empty elements at the index, which may lie beyond the end.
    void InsertEmptyAt(int index, int count = 1)
    {
        if (index < 0 || count <= 0)
            return;
        GrowTo(index);
        GrowTo(GetCount() + count);
        std::rotate(begin() + index, end() - count, end());
    }

    void InsertAt(int index, T element)
    {
        InsertEmptyAt(index);
        (*this)[index] = std::move(element);
    }

    void InsertAt(int index, T element, int count)
    {
        InsertEmptyAt(index, count);
        for (int i = 0; i < count; ++i)
            (*this)[index + i] = element;
    }

    // What lies outside the array is ignored.
    void RemoveAt(int index, int count = 1)
    {
        if (IsValidIndex(index))
            m_elements.erase(begin() + index, begin() + index + std::clamp(count, 0, GetCount() - index));
    }

    // Returns the number of elements removed.
    template <typename Predicate>
    int RemoveIf(Predicate predicate)
    {
        return static_cast<int>(std::erase_if(m_elements, predicate));
    }

    // The first equal element at or after `start`, or kNotFound.
    [[nodiscard]] int Find(const T& element, int start = 0) const
    {
        const auto found = std::find(begin() + std::clamp(start, 0, GetCount()), end(), element);
        return found == end() ? kNotFound : static_cast<int>(found - begin());
    }

    void Copy(const OTypedArray& other) { m_elements = other.m_elements; }

    // Returns the former count.
    int Append(const OTypedArray& other)
    {
        const int formerCount = GetCount();
        const int addedCount = other.GetCount();  // `other` may be this array
        for (int i = 0; i < addedCount; ++i)
            Add(other[i]);
        return formerCount;
    }

    [[nodiscard]] bool operator==(const OTypedArray& other) const { return m_elements == other.m_elements; }

private:
    void GrowTo(int count) { SetSize(std::max(count, GetCount())); }

    std::vector<T> m_elements;
};

// An array that never deletes what it points to. An owner holds an OTypedArray<std::unique_ptr<T>> instead.
template <typename Pointer>
requires std::is_pointer_v<Pointer>
using OPointerArray = OTypedArray<Pointer>;
