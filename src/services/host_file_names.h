// The names that a file or folder of this computer may have, and when two names are one file. Every name that comes
// from outside (a printer's listing, a name typed for a new folder or a log) is checked and compared here before it
// names a file, so that it can neither reach a device nor land on another file unseen.
#pragma once

#include "foundation/string.h"

#include <string>

// Whether Windows makes a file or folder of exactly this name inside a folder. Refused: names of dots and blanks only
// (Windows drops them and is left with the folder itself), the characters < > : " / \ | ? * and the control
// characters, and the names of devices: CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9, the last two also with the
// superscript digits 1 to 3, in any letter case, before any extension and any blanks.
[[nodiscard]] bool IsHostFileName(const OString& name);

// The form in which Windows compares the names of a folder's files: without the dots and blanks at the end, which it
// drops, and with letters in upper case by the system's table.
[[nodiscard]] std::wstring FoldHostFileName(const OString& name);

// Whether Windows takes the two names for one file of a folder.
[[nodiscard]] bool NameOneHostFile(const OString& first, const OString& second);
