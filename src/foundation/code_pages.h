// The tables that connect code pages, GDI character sets and the language codes of our resource libraries.
#pragma once

#include "foundation/string.h"

#include <cstdint>
#include <string_view>

// What the look-ups give for "no such character set": -1 as a byte, which GDI calls OEM_CHARSET.
constexpr uint8_t kUnknownCharset = 255;

// The ANSI code page of a character set; kAnsiCodePage (0) when it has none.
[[nodiscard]] unsigned CharsetToCodePage(uint8_t charset);
[[nodiscard]] uint8_t CodePageToCharset(unsigned ansiCodePage);
[[nodiscard]] uint8_t OemCodePageToCharset(unsigned oemCodePage);
// For the encodings that model data names in words; case is ignored.
[[nodiscard]] uint8_t CharsetFromName(const OString& name);
[[nodiscard]] bool IsDbcsCodePage(unsigned codePage);

// The language, among those we have resources for, that serves a Windows language abbreviation ("DES" gives "deu");
// "enu" when there is none.
[[nodiscard]] const char* LanguageCodeToWindowsAbbreviation(const OString& language);
