// The rules for what users type on the logging pages (folder names, directories and the names of logs), and storing
// a log from them.
#pragma once

#include "foundation/string.h"

class LogDefinition;
class prtpage;
class UEdit;

// A letter, a colon and a backslash.
inline constexpr int kDriveRootLength = 3;

// Replaces the characters that a file name cannot hold, so that a printer's name can name a folder.
[[nodiscard]] OString MakeFileSafeName(OString text);
// Removes every colon but that of a leading drive.
[[nodiscard]] OString CleanDirectoryPath(const OString& path);

// Whether the text is free of the characters that separate the parts of registry and file paths.
[[nodiscard]] bool HasOnlyLogNameCharacters(const OString& text);
// Whether a log of that name can be stored, its name can be typed on these pages, and it can name the log's files.
[[nodiscard]] bool IsUsableLogName(const OString& text);
// Gives a log's name field room for the longest name that can be stored, and refuses the separators as they are typed.
void LimitLogNameField(UEdit& nameEdit);
// For a dialog's Validate: a name that is not usable (empty, or holding a pasted separator) is refused with a message
// and selected. True for a usable name.
[[nodiscard]] bool ValidateLogName(const prtpage& page, UEdit& nameEdit);
// True when the page's printer has no log of that name, nor one that differs from it only in letter case, or when the
// user agrees to replace it.
[[nodiscard]] bool ConfirmReplacingLog(const prtpage& page, const OString& logName);
// Stores the log, and says so when that failed. False then.
bool SaveLog(const prtpage& page, const LogDefinition& log);
