// Operations on an open registry key, and the layout of text and list values. For this folder's own use.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"
#include "foundation/string_array.h"
#include "platform/win32.h"

#include <cstdint>
#include <optional>

struct RegistryValue {
    DWORD Type = REG_NONE;
    Bytes Data;

    // REG_SZ with its terminator.
    [[nodiscard]] static RegistryValue FromText(const OString& text);
    [[nodiscard]] static RegistryValue FromList(const OStringArray& list);
    [[nodiscard]] static RegistryValue FromDWord(DWORD number);

    // Both take the data as UTF-16, whatever the type, and do not rely on a terminator.
    [[nodiscard]] OString AsString() const;
    [[nodiscard]] OStringArray AsList() const;
};

// Nothing when the value is missing, or when it holds more than maxSize bytes, for which nothing is then allocated.
[[nodiscard]] std::optional<RegistryValue> QueryRegistryValue(HKEY key, const OString& name, size_t maxSize = SIZE_MAX);
bool SetRegistryValue(HKEY key, const OString& name, DWORD type, ByteSpan data);
bool SetRegistryValue(HKEY key, const OString& name, const RegistryValue& value);

// Sorted, case-sensitively.
[[nodiscard]] OStringArray ListSubkeyNames(HKEY key);
[[nodiscard]] OStringArray ListValueNames(HKEY key);
