#include "common/text.h"

#include "platform/win32.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::string ToUtf8(std::wstring_view text)
{
    std::string result(text.size() * 3, '\0');
    result.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                                      static_cast<int>(result.size()), nullptr, nullptr));
    return result;
}

std::wstring FromUtf8(std::string_view text)
{
    std::wstring result(text.size(), L'\0');
    result.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                                      static_cast<int>(result.size())));
    return result;
}

std::vector<std::string> SplitAt(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size()))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream input(file, std::ios::binary);
    Require(input.is_open(), "cannot read " + ToUtf8(file.wstring()));
    std::ostringstream bytes;
    bytes << input.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream output(file, std::ios::binary);
    output << bytes << std::flush;
    Require(output.good(), "cannot write " + ToUtf8(file.wstring()));
}

void Require(bool succeeded, std::string_view what)
{
    if (!succeeded)
        throw std::runtime_error(std::string(what) + " (error " + std::to_string(GetLastError()) + ")");
}
