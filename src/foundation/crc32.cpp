// CRC-32 of bytes and texts, by zlib.
#include "foundation/crc32.h"

#include "foundation/string_array.h"

#include <zlib.h>

namespace {

// The views of an OString are followed by a nul.
template <typename Char>
ByteSpan BytesWithNul(std::basic_string_view<Char> text)
{
    return AsBytes(std::span(text.data(), text.size() + 1));
}

}  // namespace

uint32_t Crc32(ByteSpan bytes, uint32_t seed)
{
    // zlib takes a null pointer for a request to start afresh.
    return bytes.empty() ? seed : crc32_z(seed, bytes.data(), bytes.size());
}

uint32_t Crc32OfNarrowText(const OString& text, uint32_t seed)
{
    return Crc32(BytesWithNul(text.NarrowView()), seed);
}

void OCrc32::Add(const OString& text)
{
    Add(BytesWithNul(text.WideView()));
}

void OCrc32::Add(const OStringArray& texts)
{
    for (const OString& text : texts)
        Add(text);
}
