// The codecs that carry raw bytes inside text: base64, the "ZLIB" container, and packed text, which is both.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <cstdint>

// No deflate stream yields more than this many times its own length; a larger claim is not allocated.
constexpr uint64_t kMaxDeflateRatio = 1032;

// With "=" fill and without line breaks.
[[nodiscard]] Bytes Base64Encode(ByteSpan bytes);
void Base64EncodeInPlace(Bytes& buffer);
// Never fails: decoding ends at the first fill character, which is optional, and nothing is skipped or rejected.
[[nodiscard]] Bytes Base64Decode(ByteSpan text);

// The container is "ZLIB", the 32-bit lengths of the data and of the stream, and a zlib stream. Both functions replace
// the buffer's contents, or return false and leave them alone.
bool PackZlibContainer(Bytes& buffer);
// Data longer than `maxLength`, which the caller takes from what the data is for, is refused before anything is
// allocated for it, and inflating stops there.
bool UnpackZlibContainer(Bytes& buffer, size_t maxLength);

[[nodiscard]] OString EncodePackedText(ByteSpan bytes);
// Base64 that holds no valid container gives its plain bytes: records that were stored unpacked rely on it. Empty when
// the bytes, packed or plain, would be longer than `maxLength`, which the caller takes from what they are for; a text
// too long to hold a container of that much is refused before it is decoded.
[[nodiscard]] Bytes DecodePackedText(const OString& text, size_t maxLength);
