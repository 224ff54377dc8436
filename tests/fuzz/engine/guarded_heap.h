// The program's operator new, which stands in for an address sanitizer.
#pragma once

#include "foundation/byte_reader.h"

#include <string_view>

// While one lives, this thread's blocks end at a page that cannot be touched and are spoiled when they are freed, and
// the case fails when the heap grows out of all proportion to any input.
class HeapGuard {
public:
    HeapGuard();
    HeapGuard(const HeapGuard&) = delete;
    HeapGuard& operator=(const HeapGuard&) = delete;
    ~HeapGuard();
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
