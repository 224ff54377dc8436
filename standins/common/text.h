// Text and whole files for the stand-ins and the tests, which share no code with the driver they check.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

[[nodiscard]] std::string ToUtf8(std::wstring_view text);
[[nodiscard]] std::wstring FromUtf8(std::string_view text);

// The pieces between separators, empty ones included.
[[nodiscard]] std::vector<std::string> SplitAt(std::string_view text, std::string_view separator);

// The bytes of a record, and the record at the start of some bytes (zero where they are too few).
template <typename Record>
[[nodiscard]] std::string BytesOf(const Record& record)
{
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

template <typename Record>
[[nodiscard]] Record RecordFrom(std::string_view bytes)
{
    Record record{};
    bytes.copy(reinterpret_cast<char*>(&record), sizeof record);
    return record;
}

// Both throw std::runtime_error when they fail.
[[nodiscard]] std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

// Throws std::runtime_error with `what` and the thread's last error unless `succeeded`.
void Require(bool succeeded, std::string_view what);
