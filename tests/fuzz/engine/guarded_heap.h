// The program's operator new, which stands in for an address sanitizer.
#pragma once

#include "foundation/byte_reader.h"

#include <string_view>

// While one lives, this thread's blocks end at a page that cannot be touched and are spoiled when they are freed, and
// the case fails as soon as the blocks of all threads together have grown by more than `mostGrowth` bytes.
class HeapGuard {
public:
    explicit HeapGuard(size_t mostGrowth);
    HeapGuard(const HeapGuard&) = delete;
    HeapGuard& operator=(const HeapGuard&) = delete;
    ~HeapGuard();

    // The most that the heap has grown by since this guard began.
    [[nodiscard]] size_t PeakGrowth() const;
};

// Blocks are padded to keep them aligned. This copy is not: the byte after its last is the guard page's first.
class GuardedBytes {
public:
    explicit GuardedBytes(std::string_view bytes);

    [[nodiscard]] uint8_t* Data() { return m_block.data() + m_block.size() - m_size; }
    [[nodiscard]] ByteSpan Span() const { return ByteSpan(m_block).last(m_size); }

private:
    Bytes m_block;
    size_t m_size;
};
