// Reading the first fields of a separated list, such as a monitor's reply "7.0.2;1;1;COM;1;0".
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The first `count` fields, the last of them ending at the next separator or at the end of the text; nothing when the
// text has fewer. What follows them is not looked at, so a long text costs no more than its first fields.
[[nodiscard]] inline std::optional<std::vector<std::string_view>> LeadingFields(std::string_view text, char separator,
                                                                                size_t count)
{
    std::vector<std::string_view> fields;
    fields.reserve(count);
    for (size_t start = 0; fields.size() < count; start = start + fields.back().size() + 1) {
        if (start > text.size())
            return std::nullopt;
        const std::string_view rest = text.substr(start);
        fields.push_back(rest.substr(0, rest.find(separator)));
    }
    return fields;
}
