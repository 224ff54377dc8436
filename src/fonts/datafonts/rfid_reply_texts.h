// The names and texts of the rendering library's RFID lists, which each entry finds by an offset into the reply.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Entries may point at one text as often as they like, so a small reply could name a long text for every entry. Each
// text is held to what a name in a list or a font's stored value can be, and all the texts of one reply together to a
// few times the reply.
class RfidReplyTexts {
public:
    static constexpr size_t kLongestText = 255;  // bytes, without the terminating zero
    static constexpr size_t kRepliesOfText = 4;

    explicit RfidReplyTexts(ByteSpan reply) : m_reply(reply), m_budget(kRepliesOfText * reply.size()) {}

    // The terminated text at `offset`; nothing when it does not end inside the reply, is longer than kLongestText, or
    // would take this reply's texts past their budget.
    [[nodiscard]] std::optional<OString> At(uint16_t offset)
    {
        if (offset >= m_reply.size())
            return std::nullopt;
        const std::string_view rest = AsText(m_reply.subspan(offset));
        const size_t length = rest.substr(0, kLongestText + 1).find('\0');
        if (length == std::string_view::npos || length > m_budget)
            return std::nullopt;
        m_budget -= length;
        return OString(rest.substr(0, length));
    }

private:
    ByteSpan m_reply;
    size_t m_budget;
};
