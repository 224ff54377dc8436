// The rules for what users type on the logging pages: folder names, directories and the names of logs.
#pragma once

#include "foundation/string.h"

class prtpage;
class UEdit;

// The registry's limit for the name of a key.
inline constexpr int kLongestLogName = 255;
// A letter, a colon and a backslash.
inline constexpr int kDriveRootLength = 3;

// Replaces the characters that a file name cannot hold, so that a printer's name can name a folder.
[[nodiscard]] OString MakeFileSafeName(OString text);
// Removes every colon but that of a leading drive.
[[nodiscard]] OString CleanDirectoryPath(const OString& path);

// Whether the text is free of the characters that separate the parts of registry and file paths.
[[nodiscard]] bool HasOnlyLogNameCharacters(const OString& text);
// The same for a dialog's Validate: a text that fails is selected, with a beep.
[[nodiscard]] bool ValidateLogNameCharacters(UEdit& nameEdit);
// True when the page's printer has no log of that name, or the user agrees to replace it.
[[nodiscard]] bool ConfirmReplacingLog(const prtpage& page, const OString& logName);
