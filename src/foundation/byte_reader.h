// Byte buffers, the bounds-checked reader for bytes that come from outside, and helpers that write records.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

// An owned block of plain elements.
template <typename T>
using OBuffer = std::vector<T>;

using Bytes = OBuffer<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

// A number, struct or array that is stored or sent exactly as it lies in memory (little-endian). Pointers and views
// are refused, since their own bytes are never what is meant.
template <typename T>
concept PlainRecord = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !std::ranges::borrowed_range<T>;

// The bytes of a record. A character array counts whole, with its nul; see TextBytes for text.
template <PlainRecord T>
[[nodiscard]] ByteSpan AsBytes(const T& record)
{
    return {reinterpret_cast<const uint8_t*>(&record), sizeof record};
}

// The bytes of a run of records.
template <PlainRecord T, size_t Extent>
[[nodiscard]] ByteSpan AsBytes(std::span<T, Extent> records)
{
    return {reinterpret_cast<const uint8_t*>(records.data()), records.size_bytes()};
}

template <PlainRecord T>
[[nodiscard]] std::span<uint8_t> AsWritableBytes(T& record)
{
    return {reinterpret_cast<uint8_t*>(&record), sizeof record};
}

// The bytes of a text, without a terminator.
[[nodiscard]] inline ByteSpan TextBytes(std::string_view text)
{
    return AsBytes(std::span(text));
}

[[nodiscard]] inline ByteSpan TextBytes(std::wstring_view text)
{
    return AsBytes(std::span(text));
}

// Bytes seen as narrow characters, nuls included.
[[nodiscard]] inline std::string_view AsText(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

[[nodiscard]] inline Bytes ToBytes(ByteSpan bytes)
{
    return {bytes.begin(), bytes.end()};
}

// `bytes` must not lie inside `target`.
inline void AppendBytes(Bytes& target, ByteSpan bytes)
{
    const size_t offset = target.size();
    target.resize(offset + bytes.size());
    std::ranges::copy(bytes, target.data() + offset);
}

// Name the type where the width matters: AppendRecord<uint16_t>(bytes, count).
template <PlainRecord T>
void AppendRecord(Bytes& target, const T& record)
{
    AppendBytes(target, AsBytes(record));
}

// Appends the characters without a terminator.
inline void AppendText(Bytes& target, std::string_view text)
{
    AppendBytes(target, TextBytes(text));
}

// Reads fields one after another. A read that does not fit yields zero or nothing and marks the reader as failed, and
// so does every later one: read a whole record, then ask Ok() once. The reader does not own the bytes.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : m_bytes(bytes) {}

    [[nodiscard]] bool Ok() const { return !m_failed; }
    [[nodiscard]] size_t Position() const { return m_position; }
    // 0 after a failure, so that loops over damaged data end.
    [[nodiscard]] size_t Remaining() const { return m_failed ? 0 : m_bytes.size() - m_position; }
    [[nodiscard]] bool AtEnd() const { return Remaining() == 0; }

    // Moves to an offset from the start; the end itself is a valid position.
    bool Seek(size_t position)
    {
        m_failed = m_failed || position > m_bytes.size();
        if (Ok())
            m_position = position;
        return Ok();
    }

    bool Skip(size_t count)
    {
        m_failed = m_failed || count > Remaining();
        return Seek(m_position + count);
    }

    // A view of the next bytes; empty when fewer remain.
    [[nodiscard]] ByteSpan ReadBytes(size_t count)
    {
        const size_t start = m_position;
        return Skip(count) ? m_bytes.subspan(start, count) : ByteSpan();
    }

    [[nodiscard]] ByteSpan ReadRest() { return ReadBytes(Remaining()); }

    // The next record, or nothing when it does not fit.
    template <PlainRecord T>
    [[nodiscard]] std::optional<T> TryRead()
    {
        const ByteSpan bytes = ReadBytes(sizeof(T));
        if (bytes.size() != sizeof(T))
            return std::nullopt;
        T record;
        std::memcpy(static_cast<void*>(&record), bytes.data(), sizeof record);
        return record;
    }

    // The next record or little-endian number; T{} when it does not fit.
    template <PlainRecord T>
    [[nodiscard]] T Read()
    {
        return TryRead<T>().value_or(T{});
    }

    // The next big-endian number, as font files hold them; 0 when it does not fit.
    template <std::integral T>
    [[nodiscard]] T ReadBigEndian()
    {
        uint64_t value = 0;
        for (const uint8_t byte : ReadBytes(sizeof(T)))
            value = value << 8 | byte;
        return static_cast<T>(value);
    }

    // The text up to the next nul, which is consumed too. Fails when no nul follows.
    [[nodiscard]] std::string_view ReadTerminatedText()
    {
        const std::string_view rest = AsText(m_bytes.subspan(m_position));
        const std::string_view text = rest.substr(0, rest.find('\0'));
        return Skip(text.size() + 1) ? text : std::string_view();
    }

private:
    ByteSpan m_bytes;
    size_t m_position = 0;
    bool m_failed = false;
};
