// The renderer's lists of the variants of each RFID tag type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

constexpr int kRfidVariantsEscape = 12006;

// The reply to that escape: the numbering schemes of a UHF tag, and nothing for the tags that hold plain blocks.
[[nodiscard]] std::optional<std::string> RfidVariantList(uint32_t tagType);
