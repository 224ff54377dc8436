// The monitor's own reading of XPML messages and their packed payloads.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// An element, or the text between two elements when Name is empty.
struct XpmlNode {
    std::string Name;
    std::map<std::string, std::string> Attributes;
    std::string Text;
    std::vector<XpmlNode> Children;

    // Empty when the attribute is missing.
    [[nodiscard]] std::string operator[](const std::string& attribute) const;
    // The texts inside, joined, with what "encode" elements hold unpacked.
    [[nodiscard]] std::string Content() const;
};

[[nodiscard]] std::vector<XpmlNode> ParseXpml(std::string_view text);

// The "ZLIB" container: magic, plain size, packed size, zlib stream.
[[nodiscard]] std::string PackContainer(std::string_view plain);
