// Reply bytes as Latin-1, as UTF-8 and as a dump.
#include "pages/tools/command/reply_text.h"

#include "foundation/text_conversion.h"
#include "platform/win32.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr wchar_t kBullet = L'\u2022';

bool IsLayoutCharacter(char32_t character)
{
    return character == '\r' || character == '\n' || character == '\t';
}

wchar_t PrintableLatin1(uint8_t byte)
{
    constexpr uint8_t kFirstUpperControl = 0x80;
    constexpr uint8_t kLastUpperControl = 0x9F;
    return byte < ' ' || (byte >= kFirstUpperControl && byte <= kLastUpperControl) ? kBullet : byte;
}

std::wstring AsLatin1(ByteSpan reply)
{
    std::wstring text;
    for (const uint8_t byte : reply)
        text += IsLayoutCharacter(byte) ? byte : PrintableLatin1(byte);
    return text;
}

std::wstring PrintableUtf16(char32_t character)
{
    constexpr char32_t kFirstSupplementary = 0x10000;
    constexpr char32_t kLastCharacter = 0x10FFFF;
    constexpr char32_t kSurrogateRange = 0x400;

    if ((character < ' ' && !IsLayoutCharacter(character)) || character > kLastCharacter)
        return {kBullet};
    if (character < kFirstSupplementary)
        return {static_cast<wchar_t>(character)};
    const char32_t offset = character - kFirstSupplementary;
    return {static_cast<wchar_t>(HIGH_SURROGATE_START + offset / kSurrogateRange),
            static_cast<wchar_t>(LOW_SURROGATE_START + offset % kSurrogateRange)};
}

std::wstring AsUtf8(ByteSpan reply)
{
    std::wstring text;
    for (std::string_view rest = AsText(reply); !rest.empty();) {
        const Utf8Sequence sequence = ReadUtf8Sequence(rest);
        text += sequence.IsValid ? PrintableUtf16(sequence.Character) : std::wstring{kBullet};
        rest.remove_prefix(sequence.Length);
    }
    return text;
}

constexpr size_t kBytesPerLine = 10;

std::wstring DumpLine(ByteSpan bytes)
{
    constexpr size_t kCellWidth = 3;
    std::wstring numbers;
    std::wstring characters;
    for (const uint8_t byte : bytes) {
        numbers += (OString::FromHex(AsBytes(byte)) + " ").WideView();
        characters += PrintableLatin1(byte);
    }
    numbers.resize(kBytesPerLine * kCellWidth, L' ');
    characters.resize(kBytesPerLine, L' ');
    return numbers + L' ' + characters;
}

std::wstring AsDump(ByteSpan reply)
{
    std::wstring text;
    for (ByteReader reader(reply); !reader.AtEnd();) {
        if (!text.empty())
            text += L'\n';
        text += DumpLine(reader.ReadBytes(std::min(kBytesPerLine, reader.Remaining())));
    }
    return text;
}

}  // namespace

OString FormatReply(ByteSpan reply, ReplyView view)
{
    switch (view) {
    case ReplyView::Utf8: return AsUtf8(reply);
    case ReplyView::Hexadecimal: return AsDump(reply);
    default: return AsLatin1(reply);
    }
}
