// Joining, checking and changing entry names.
#include "pages/tools/files/entry_names.h"

#include "platform/win32.h"

#include <algorithm>

namespace {

// Windows ignores the case of all letters, and drops dots and blanks at the end.
bool NameTheSameFile(OString a, OString b)
{
    return CompareStringOrdinal(a.TrimRight(". ").WideStr(), -1, b.TrimRight(". ").WideStr(), -1, TRUE) == CSTR_EQUAL;
}

}  // namespace

OString JoinPath(const OString& folder, const OString& name)
{
    return folder.IsEmpty() ? name : folder + "\\" + name;
}

bool IsPlainEntryName(const OString& name)
{
    // Dots and blanks alone make "." or ".." once Windows has tidied the path.
    return !OString(name).TrimRight(". ").IsEmpty() && name.FindOneOf("\\/:") == kNotFound;
}

bool HoldsEntryNamed(std::span<const FileProperties> entries, const OString& name, const OString& except)
{
    return std::ranges::any_of(entries, [&](const FileProperties& entry) {
        return entry.Name != except && NameTheSameFile(entry.Name, name);
    });
}

FileResult RenameEntry(FileSystem& files, const OString& folder, const OString& oldName, const OString& newName)
{
    if (!folder.IsEmpty()) {
        if (!IsPlainEntryName(newName))
            return FileResult::InvalidName;
        FilePropertiesArray listing;
        if (const FileResult listed = files.ListDirectory(folder, listing); listed != FileResult::Success)
            return listed;
        if (HoldsEntryNamed(listing.Entries, newName, oldName))
            return FileResult::InvalidName;
    }
    return files.MoveFileTo(JoinPath(folder, oldName), JoinPath(folder, newName));
}
