// One input for the driver, and the file from which it can be replayed.
#pragma once

#include <filesystem>
#include <map>
#include <string>

struct FuzzCase {
    void Save(const std::filesystem::path& file) const;
    [[nodiscard]] static FuzzCase Load(const std::filesystem::path& file);

    std::wstring Printer;
    // What comes from outside, by name: one file, say, or each of many registry values.
    std::map<std::string, std::string> Parts;
    // 0 for a quick case; any other also goes the slow way, through pages or sockets, and decides what is clicked.
    unsigned ClickSeed = 0;
};
