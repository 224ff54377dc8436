// Where a record's name becomes the name of a registry key.
#include "services/key_names.h"

#include "platform/system_case.h"

std::wstring FoldKeyName(const OString& keyName)
{
    // Unit by unit, as the registry compares: a character beyond U+FFFF keeps both halves as they are, whatever its
    // case, and no unit changes by the language of the user.
    std::wstring folded(keyName.WideView());
    for (wchar_t& unit : folded)
        unit = RtlUpcaseUnicodeChar(unit);
    return folded;
}

bool NameOneKey(const OString& first, const OString& second)
{
    return FoldKeyName(first) == FoldKeyName(second);
}

bool FitsKeyName(const OString& keyName)
{
    const std::wstring_view name = keyName.WideView();
    return !name.empty() && name.size() <= static_cast<size_t>(kMaxKeyNameLength) && name.find(L'\\') == name.npos;
}
