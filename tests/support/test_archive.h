// Reads and writes resource archives without the driver's help.
#pragma once

#include <filesystem>
#include <map>
#include <string>

// Entry name to content.
using ArchiveEntries = std::map<std::string, std::string>;

[[nodiscard]] ArchiveEntries ReadTestArchive(const std::filesystem::path& file);
void WriteTestArchive(const std::filesystem::path& file, const ArchiveEntries& entries);
