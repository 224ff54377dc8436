// The names of printer files in commands, which put a file's name between double quotes: the family's own commands,
// and those that the rendering library writes for a downloaded font.
#pragma once

#include "foundation/string.h"

// Whether the name can stand between a command's quotes as the name of one file. A double quote or a control character
// would end the command and have the printer run the rest, and "*" or "?" would name other files too. Check every name
// before a command is begun; the writers of commands refuse such a name all the same, and then write nothing.
[[nodiscard]] bool IsSafePrinterFileName(const OString& name);
// The same for a pattern that a person typed to name the files it matches: wildcards are its purpose, and only what
// would end the command is refused.
[[nodiscard]] bool IsSafePrinterFilePattern(const OString& pattern);
