// What the renderer knows about a text encoding, taken from the system's code pages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

constexpr int kEncodingDataEscape = 15014;

// The reply to that escape: a description and, except for Unicode, the character of each byte. Nothing for an encoding
// that the system lacks.
[[nodiscard]] std::optional<std::string> EncodingData(std::string_view encoding);
