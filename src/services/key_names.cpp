// Where a record's name becomes the name of a registry key.
#include "services/key_names.h"

#include "platform/win32.h"

std::wstring FoldKeyName(const OString& keyName)
{
    std::wstring folded(keyName.WideView());
    if (folded.empty())
        return folded;
    // The registry folds case by the system's own table, which the invariant locale follows; the length stays.
    const int length = static_cast<int>(folded.size());
    if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, folded.data(), length, folded.data(), length, nullptr,
                      nullptr, 0) != length) {
        for (wchar_t& character : folded)
            character = static_cast<wchar_t>(towupper(character));
    }
    return folded;
}

bool NameOneKey(const OString& first, const OString& second)
{
    return FoldKeyName(first) == FoldKeyName(second);
}

bool FitsKeyName(const OString& keyName)
{
    return !keyName.IsEmpty() && keyName.WideView().size() <= static_cast<size_t>(kMaxKeyNameLength);
}
