// The names of a folder's entries: joining them to the folder, and changing them.
#pragma once

#include "comm/file_system.h"
#include "foundation/string.h"

#include <span>

// The name alone when the folder is empty.
[[nodiscard]] OString JoinPath(const OString& folder, const OString& name);

// Whether the name, joined to a folder of this computer, is sure to stay inside that folder.
[[nodiscard]] bool IsPlainEntryName(const OString& name);

// Whether an entry other than `except` has a name that Windows takes for the same file.
[[nodiscard]] bool HoldsEntryNamed(std::span<const FileProperties> entries, const OString& name,
                                   const OString& except = {});

// Gives FileResult::InvalidName when another entry of the folder has the new name, since a move would replace it, and
// when the new name would lead into another folder, where it could replace a file unseen.
[[nodiscard]] FileResult RenameEntry(FileSystem& files, const OString& folder, const OString& oldName,
                                     const OString& newName);
