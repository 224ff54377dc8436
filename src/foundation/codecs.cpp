// Base64, the "ZLIB" container and packed text.
#include "foundation/codecs.h"

#include <zlib.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kFill = '=';
constexpr int kBitsPerBase64Digit = 6;
constexpr size_t kDigitsPerGroup = 4;
constexpr size_t kFirstFillPlace = 2;  // within a group

// Characters outside the alphabet count as 0.
constexpr auto kDigitValues = [] {
    std::array<uint8_t, UINT8_MAX + 1> values{};
    for (size_t value = 0; value < kAlphabet.size(); ++value)
        values[static_cast<uint8_t>(kAlphabet[value])] = static_cast<uint8_t>(value);
    return values;
}();

struct ContainerHeader {
    std::array<char, 4> Magic;
    uint32_t DataLength;
    uint32_t StreamLength;
};
static_assert(sizeof(ContainerHeader) == 12);

constexpr std::array kContainerMagic{'Z', 'L', 'I', 'B'};

}  // namespace

Bytes Base64Encode(ByteSpan bytes)
{
    Bytes text;
    const auto appendDigit = [&](uint32_t bits) { text.push_back(kAlphabet[bits % kAlphabet.size()]); };

    uint32_t bits = 0;
    int pendingBits = 0;
    for (const uint8_t byte : bytes) {
        bits = bits << CHAR_BIT | byte;
        for (pendingBits += CHAR_BIT; pendingBits >= kBitsPerBase64Digit; pendingBits -= kBitsPerBase64Digit)
            appendDigit(bits >> (pendingBits - kBitsPerBase64Digit));
    }
    if (pendingBits > 0)
        appendDigit(bits << (kBitsPerBase64Digit - pendingBits));
    while (text.size() % kDigitsPerGroup != 0)
        text.push_back(kFill);
    return text;
}

void Base64EncodeInPlace(Bytes& buffer)
{
    buffer = Base64Encode(buffer);
}

Bytes Base64Decode(ByteSpan text)
{
    Bytes bytes;
    uint32_t bits = 0;
    int pendingBits = 0;
    for (size_t index = 0; index < text.size(); ++index) {
        if (text[index] == kFill && index % kDigitsPerGroup >= kFirstFillPlace)
            break;
        bits = bits << kBitsPerBase64Digit | kDigitValues[text[index]];
        pendingBits += kBitsPerBase64Digit;
        if (pendingBits >= CHAR_BIT) {
            pendingBits -= CHAR_BIT;
            bytes.push_back(static_cast<uint8_t>(bits >> pendingBits));
        }
    }
    return bytes;
}

bool PackZlibContainer(Bytes& buffer)
{
    const auto dataLength = static_cast<uint32_t>(buffer.size());
    uLongf streamLength = compressBound(dataLength);
    Bytes stream(streamLength);
    if (dataLength != buffer.size() || compress(stream.data(), &streamLength, buffer.data(), dataLength) != Z_OK)
        return false;

    Bytes container;
    AppendRecord(container, ContainerHeader{kContainerMagic, dataLength, streamLength});
    AppendBytes(container, ByteSpan(stream).first(streamLength));
    buffer = std::move(container);
    return true;
}

bool UnpackZlibContainer(Bytes& buffer)
{
    ByteReader reader(buffer);
    const auto header = reader.Read<ContainerHeader>();
    const ByteSpan stream = reader.ReadRest();
    if (header.Magic != kContainerMagic || header.StreamLength != stream.size() ||
        header.DataLength > kMaxDeflateRatio * header.StreamLength)
        return false;

    // The spare byte shows a stream that holds more than it claims; given no room at all, zlib would not tell.
    Bytes data(size_t{header.DataLength} + 1);
    auto dataLength = static_cast<uLongf>(data.size());
    if (uncompress(data.data(), &dataLength, stream.data(), header.StreamLength) != Z_OK ||
        dataLength != header.DataLength)
        return false;

    data.resize(dataLength);
    buffer = std::move(data);
    return true;
}

OString EncodePackedText(ByteSpan bytes)
{
    Bytes buffer = ToBytes(bytes);
    PackZlibContainer(buffer);  // on failure the plain bytes are written, which DecodePackedText accepts
    return AsText(Base64Encode(buffer));
}

Bytes DecodePackedText(const OString& text)
{
    Bytes buffer = Base64Decode(TextBytes(text.NarrowView()));
    UnpackZlibContainer(buffer);
    return buffer;
}
