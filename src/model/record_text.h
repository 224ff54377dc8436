// Texts in the fixed-size fields of the model's records.
#pragma once

#include "foundation/string.h"

#include <span>

// Fills a field with as many whole characters of the text's narrow form as fit before a nul, then zeros.
void CopyRecordText(std::span<char> field, const OString& text);

// Fills a field with the face name of a printer font: the model's font prefix, a blank and the font's own name.
void CopyPrinterFontName(std::span<char> field, const OString& fontsPrefix, OString name);
