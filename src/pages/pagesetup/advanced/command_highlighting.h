// Shows the control sequences of a printer command in red.
#pragma once

#include "platform/win32.h"

#include <string_view>
#include <vector>

class UEdit;

// The notifications that a command editor sends.
inline constexpr unsigned kCommandEditorEvents = ENM_CHANGE | ENM_UPDATE | ENM_PROTECTED;

// The sequences in a text whose lines end in "\n". With "^" as the function character they are "^<" up to ">", "^#"
// and two characters, "^?" and a file name, and "^" with any one character; none goes beyond its line. A function
// character of 0 starts none.
[[nodiscard]] std::vector<CHARRANGE> FindControlSequences(std::wstring_view text, wchar_t functionCharacter);

// Colours the text of a rich edit and marks all of it protected. The editor sends no notifications meanwhile.
void HighlightUserCommand(UEdit& editor, char functionCharacter);
