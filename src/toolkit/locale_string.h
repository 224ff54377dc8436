// The text argument of the toolkit: a literal text or the number of a string in the language library.
#pragma once

#include "foundation/string.h"

#include <concepts>

class UDialog;

// Converts implicitly, so that SetText(IDS_READY), SetText(name) and SetText(L"") all work.
class ULocaleString {
public:
    ULocaleString(std::integral auto id) : m_id(static_cast<unsigned>(id)) {}
    ULocaleString(const OString& text) : m_text(text) {}
    ULocaleString(const char* text) : m_text(text) {}
    ULocaleString(const wchar_t* text) : m_text(text) {}

    // The text. That of a number is loaded through the owner and then kept; it is empty when there is no such string.
    const OString& Resolve(const UDialog* owner) const;

private:
    mutable OString m_text;
    unsigned m_id = 0;
};
