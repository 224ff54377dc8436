// The names of a folder's entries: joining them to the folder, and changing them.
#pragma once

#include "comm/file_system.h"
#include "foundation/string.h"

#include <span>

// The name alone when the folder is empty.
[[nodiscard]] OString JoinPath(const OString& folder, const OString& name);

// Gives FileResult::InvalidName for a name that no file of this computer may have (IsHostFileName), and for one that
// another entry of the folder has: a copy or a move would replace that entry.
[[nodiscard]] FileResult CheckNewEntryName(std::span<const FileProperties> entries, const OString& name);

// Checks the new name as CheckNewEntryName does, against the folder as it is now.
[[nodiscard]] FileResult RenameEntry(FileSystem& files, const OString& folder, const OString& oldName,
                                     const OString& newName);

// The name under which an entry is offered to be saved on this computer: the part after its last separator, or none
// when that part may not name a file here.
[[nodiscard]] OString ProposeHostFileName(const OString& entryName);
