// The rule for the names of this computer's files and folders.
#include "services/host_file_names.h"

#include "services/key_names.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace {

constexpr std::wstring_view kForbiddenCharacters = L"<>:\"/\\|?*";
constexpr wchar_t kFirstPrintable = L' ';
constexpr std::wstring_view kDroppedAtTheEnd = L". ";

constexpr const char* kDevices[] = {"CON", "PRN", "AUX", "NUL"};
constexpr const char* kNumberedDevices[] = {"COM", "LPT"};
// Windows reads the superscript digits as digits here too. COM0 and LPT0 are no devices: Windows makes such files.
constexpr std::wstring_view kDeviceNumbers = L"123456789\u00B9\u00B2\u00B3";
constexpr int kDeviceNameLength = 3;

bool IsOneOf(const OString& name, std::span<const char* const> names)
{
    return std::ranges::any_of(names, [&](const char* other) { return name.EqualsNoCase(other); });
}

// Windows looks only at what comes before the first dot, and drops the blanks at its end.
bool NamesDevice(std::wstring_view name)
{
    std::wstring_view base = name.substr(0, name.find(L'.'));
    base = base.substr(0, base.find_last_not_of(L' ') + 1);
    if (base.size() == kDeviceNameLength)
        return IsOneOf(OString(base), kDevices);
    return base.size() == kDeviceNameLength + 1 && kDeviceNumbers.find(base.back()) != std::wstring_view::npos &&
           IsOneOf(OString(base.substr(0, kDeviceNameLength)), kNumberedDevices);
}

bool IsForbidden(wchar_t character)
{
    return character < kFirstPrintable || kForbiddenCharacters.find(character) != std::wstring_view::npos;
}

}  // namespace

bool IsHostFileName(const OString& name)
{
    const std::wstring_view text = name.WideView();
    return text.find_first_not_of(kDroppedAtTheEnd) != std::wstring_view::npos &&
           std::ranges::none_of(text, IsForbidden) && !NamesDevice(text);
}

std::wstring FoldHostFileName(const OString& name)
{
    // The file systems fold letter case by the same table as the registry.
    return FoldKeyName(OString(name).TrimRight(OString(kDroppedAtTheEnd)));
}

bool NameOneHostFile(const OString& first, const OString& second)
{
    return FoldHostFileName(first) == FoldHostFileName(second);
}
