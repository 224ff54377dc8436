// The standard reflected CRC-32, for hashing keys and for telling whether settings changed.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <concepts>
#include <cstddef>
#include <cstdint>

class OStringArray;

// Seed 0 starts a checksum; an earlier result continues it.
[[nodiscard]] uint32_t Crc32(ByteSpan bytes, uint32_t seed = 0);
// Over the narrow form of a text and its terminating nul.
[[nodiscard]] uint32_t Crc32OfNarrowText(const OString& text, uint32_t seed = 0);

// Adding data in pieces gives the same value as adding it at once.
class OCrc32 {
public:
    explicit OCrc32(uint32_t seed = 0) : m_value(seed) {}

    [[nodiscard]] uint32_t GetValue() const { return m_value; }

    void Add(ByteSpan bytes) { m_value = Crc32(bytes, m_value); }
    // As many bytes as the type has, low byte first.
    template <typename Number>
    requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
    void Add(Number number) { Add(AsBytes(number)); }
    // The UTF-16 form and its terminating nul.
    void Add(const OString& text);
    void Add(const OStringArray& texts);

private:
    uint32_t m_value;
};
