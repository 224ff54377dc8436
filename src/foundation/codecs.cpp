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
constexpr size_t kBytesPerGroup = 3;

enum class Unpacking { NotAContainer, TooLong, Unpacked };

// A container whose data would be longer than `maxLength` is told apart from bytes that are no container at all.
Unpacking Unpack(Bytes& buffer, size_t maxLength)
{
    ByteReader reader(buffer);
    const auto header = reader.Read<ContainerHeader>();
    const ByteSpan stream = reader.ReadRest();
    if (header.Magic != kContainerMagic || header.StreamLength != stream.size() ||
        header.DataLength > kMaxDeflateRatio * header.StreamLength)
        return Unpacking::NotAContainer;
    if (header.DataLength > maxLength)
        return Unpacking::TooLong;

    // The spare byte shows a stream that holds more than it claims; given no room at all, zlib would not tell.
    Bytes data(size_t{header.DataLength} + 1);
    auto dataLength = static_cast<uLongf>(data.size());
    if (uncompress(data.data(), &dataLength, stream.data(), header.StreamLength) != Z_OK ||
        dataLength != header.DataLength)
        return Unpacking::NotAContainer;

    data.resize(dataLength);
    buffer = std::move(data);
    return Unpacking::Unpacked;
}

// The longest base64 text of a container that holds at most `maxLength` bytes. Deflate adds less than 12 bytes and a
// thousandth to what it packs, whatever the data.
uint64_t LongestPackedText(size_t maxLength)
{
    constexpr uint64_t kMostAddedBytes = 12;
    constexpr uint64_t kMostAddedPart = 1000;
    const uint64_t longest = sizeof(ContainerHeader) + maxLength + maxLength / kMostAddedPart + 1 + kMostAddedBytes;
    return (longest + kBytesPerGroup - 1) / kBytesPerGroup * kDigitsPerGroup;
}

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

bool UnpackZlibContainer(Bytes& buffer, size_t maxLength)
{
    return Unpack(buffer, maxLength) == Unpacking::Unpacked;
}

OString EncodePackedText(ByteSpan bytes)
{
    Bytes buffer = ToBytes(bytes);
    PackZlibContainer(buffer);  // on failure the plain bytes are written, which DecodePackedText accepts
    return AsText(Base64Encode(buffer));
}

Bytes DecodePackedText(const OString& text, size_t maxLength)
{
    const ByteSpan digits = TextBytes(text.NarrowView());
    if (digits.size() > LongestPackedText(maxLength))
        return {};
    Bytes buffer = Base64Decode(digits);
    const Unpacking unpacking = Unpack(buffer, maxLength);
    if (unpacking == Unpacking::TooLong || (unpacking == Unpacking::NotAContainer && buffer.size() > maxLength))
        return {};
    return buffer;
}
