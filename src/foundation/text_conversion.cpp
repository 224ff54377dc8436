// The system's code-page conversions, and our own dialect of UTF-8.
#include "foundation/text_conversion.h"

#include "foundation/string.h"
#include "platform/win32.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr char32_t kFirstOfTwoBytes = 0x80;
constexpr char32_t kFirstOfThreeBytes = 0x800;
constexpr char32_t kFirstOfFourBytes = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr wchar_t kReplacementCharacter = 0xFFFD;

constexpr uint8_t kContinuationTag = 0x80;
constexpr uint8_t kTwoByteTag = 0xC0;
constexpr uint8_t kThreeByteTag = 0xE0;
constexpr uint8_t kFourByteTag = 0xF0;
constexpr uint8_t kFirstInvalidLead = 0xF8;
constexpr int kContinuationBits = 6;
constexpr uint8_t kContinuationMask = 0x3F;

constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = 0x3FF;

struct SequenceShape {
    size_t Length;
    uint8_t LeadMask;
};

// A length of 0 for a byte that cannot lead a sequence.
SequenceShape ShapeOfSequence(uint8_t lead)
{
    if (lead < kContinuationTag)
        return {.Length = 1, .LeadMask = 0x7F};
    if (lead < kTwoByteTag)
        return {.Length = 0, .LeadMask = 0};
    if (lead < kThreeByteTag)
        return {.Length = 2, .LeadMask = 0x1F};
    if (lead < kFourByteTag)
        return {.Length = 3, .LeadMask = 0x0F};
    if (lead < kFirstInvalidLead)
        return {.Length = 4, .LeadMask = 0x07};
    return {.Length = 0, .LeadMask = 0};
}

bool IsContinuation(char byte)
{
    return (static_cast<uint8_t>(byte) & ~kContinuationMask) == kContinuationTag;
}

void AppendUtf16(std::wstring& text, char32_t character)
{
    if (character < kFirstOfFourBytes) {
        text += static_cast<wchar_t>(character);
    } else if (character > kLastCharacter) {
        text += kReplacementCharacter;
    } else {
        const char32_t offset = character - kFirstOfFourBytes;
        text += static_cast<wchar_t>(HIGH_SURROGATE_START + (offset >> kSurrogateBits));
        text += static_cast<wchar_t>(LOW_SURROGATE_START + (offset & kSurrogateMask));
    }
}

// Ends at a sequence that decodes to a nul. A byte that begins no sequence stands for one unknown character.
std::wstring DecodeUtf8(std::string_view bytes)
{
    std::wstring text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const Utf8Sequence sequence = ReadUtf8Sequence(bytes);
        if (sequence.Character == 0)
            break;
        AppendUtf16(text, sequence.IsValid ? sequence.Character : kReplacementCharacter);
        bytes.remove_prefix(sequence.Length);
    }
    return text;
}

char ContinuationByte(unsigned bits)
{
    return static_cast<char>(kContinuationTag | (bits & kContinuationMask));
}

// Surrogates are written one by one: stored documents and the port monitor use that form.
std::string EncodeUtf8(std::wstring_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t unit : text) {
        if (unit < kFirstOfTwoBytes) {
            bytes += static_cast<char>(unit);
        } else if (unit < kFirstOfThreeBytes) {
            bytes += static_cast<char>(kTwoByteTag | unit >> kContinuationBits);
            bytes += ContinuationByte(unit);
        } else {
            bytes += static_cast<char>(kThreeByteTag | unit >> 2 * kContinuationBits);
            bytes += ContinuationByte(unit >> kContinuationBits);
            bytes += ContinuationByte(unit);
        }
    }
    return bytes;
}

}  // namespace

Utf8Sequence ReadUtf8Sequence(std::string_view bytes)
{
    const auto lead = static_cast<uint8_t>(bytes.front());
    const auto [length, leadMask] = ShapeOfSequence(lead);
    const std::string_view trail = bytes.substr(1, length - 1);
    if (length == 0 || trail.size() < length - 1 || !std::ranges::all_of(trail, IsContinuation))
        return {.Character = lead, .Length = 1, .IsValid = false};

    char32_t character = lead & leadMask;
    for (const char continuation : trail)
        character = character << kContinuationBits | (continuation & kContinuationMask);
    return {.Character = character, .Length = length, .IsValid = true};
}

std::wstring NarrowToWide(std::string_view text, unsigned codePage)
{
    if (codePage == kUtf8CodePage)
        return DecodeUtf8(text);
    if (text.empty())
        return {};

    const auto convert = [&](wchar_t* target, int room) {
        return MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), target, room);
    };
    std::wstring wide(convert(nullptr, 0), L'\0');
    convert(wide.data(), static_cast<int>(wide.size()));
    return wide.c_str();  // a lead byte without its second byte may come out as a nul
}

std::string WideToNarrow(std::wstring_view text, unsigned codePage)
{
    if (codePage == kUtf8CodePage)
        return EncodeUtf8(text);
    if (text.empty())
        return {};

    const auto convert = [&](char* target, int room) {
        return WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), target, room, nullptr,
                                   nullptr);
    };
    std::string narrow(convert(nullptr, 0), '\0');
    convert(narrow.data(), static_cast<int>(narrow.size()));
    return narrow;
}
