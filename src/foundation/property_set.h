// A bag of named text values.
#pragma once

#include "foundation/string.h"
#include "foundation/string_map.h"

// Keys are case-sensitive, and numbers are stored as decimal text. Lookup tells an empty value from an absent one.
class OPropertySet : public OStringMap<OString> {
public:
    void SetString(const OString& key, const OString& value) { SetAt(key, value); }
    void SetInt(const OString& key, int value) { SetAt(key, OString(value)); }

    // The default applies to an absent key only.
    [[nodiscard]] OString GetString(const OString& key, const OString& defaultValue = {}) const
    {
        const OString* value = Lookup(key);
        return value ? *value : defaultValue;
    }

    // The default applies to an absent or empty text; a text that is no number gives 0.
    [[nodiscard]] int GetInt(const OString& key, int defaultValue) const
    {
        const OString text = GetString(key);
        return text.IsEmpty() ? defaultValue : text.ToInt();
    }
};
