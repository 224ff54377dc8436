// Prepares a stored dialog template for display.
#pragma once

#include "foundation/byte_reader.h"

#include <string_view>

// Gives a classic or extended template the font face and the default character set, and turns its ANSI rich-edit
// controls into Unicode ones. A template without DS_SETFONT, or whose header is cut short, stays as it is.
void FixDialogTemplate(Bytes& dialogTemplate, std::wstring_view faceName);
