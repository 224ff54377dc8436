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
bool UnpackZlibContainer(Bytes& buffer);

[[nodiscard]] OString EncodePackedText(ByteSpan bytes);
// Base64 that holds no valid container gives its plain bytes: records that were stored unpacked rely on it.
[[nodiscard]] Bytes DecodePackedText(const OString& text);
