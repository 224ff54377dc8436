#include "renderer/encoding_data.h"

#include "common/text.h"
#include "platform/win32.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cwctype>

namespace {

struct EncodingDataHeader {
    uint16_t Size, DescriptionOffset, TableOffset;
};

UINT CodePageOfEncoding(std::string_view encoding)
{
    constexpr std::string_view kIsoPrefix = "ISO-8859-";
    constexpr UINT kBeforeFirstIsoPart = 28590;

    const bool iso = encoding.starts_with(kIsoPrefix);
    UINT number = 0;
    std::from_chars(encoding.data() + (iso ? kIsoPrefix.size() : 0), encoding.data() + encoding.size(), number);
    return iso ? kBeforeFirstIsoPart + number : number;
}

std::string ByteTable(UINT codePage)
{
    constexpr wchar_t kUnmapped = 0xFFFD;
    std::array<wchar_t, 256> table;
    for (size_t value = 0; value < table.size(); ++value) {
        const char byte = static_cast<char>(value);
        wchar_t& character = table[value];
        if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, &byte, 1, &character, 1) != 1)
            character = kUnmapped;
        else if (std::iswcntrl(character))
            character = 0;
    }
    return BytesOf(table);
}

std::string EncodingReply(const std::string& description, const std::string& table)
{
    constexpr uint16_t kTableOffset = sizeof(EncodingDataHeader);
    const auto descriptionOffset = static_cast<uint16_t>(kTableOffset + table.size());
    const EncodingDataHeader header{static_cast<uint16_t>(descriptionOffset + description.size() + 1),
                                    descriptionOffset, table.empty() ? uint16_t{0} : kTableOffset};
    return BytesOf(header) + table + description + '\0';
}

}  // namespace

std::optional<std::string> EncodingData(std::string_view encoding)
{
    if (encoding.starts_with("UTF-"))
        return EncodingReply("Every character of every language", {});

    const UINT codePage = CodePageOfEncoding(encoding);
    CPINFOEXW info;
    if (codePage == CP_ACP || !GetCPInfoExW(codePage, 0, &info))
        return std::nullopt;
    return EncodingReply(ToUtf8(info.CodePageName), ByteTable(codePage));
}
