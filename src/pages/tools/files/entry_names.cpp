// Joining, checking and changing entry names.
#include "pages/tools/files/entry_names.h"

#include "services/host_file_names.h"

#include <algorithm>

namespace {

// Whether an entry other than `except` has a name that Windows takes for the same file.
bool HoldsEntryNamed(std::span<const FileProperties> entries, const OString& name, const OString& except = {})
{
    return std::ranges::any_of(entries, [&](const FileProperties& entry) {
        return entry.Name != except && NameOneHostFile(entry.Name, name);
    });
}

}  // namespace

OString JoinPath(const OString& folder, const OString& name)
{
    return folder.IsEmpty() ? name : folder + "\\" + name;
}

FileResult CheckNewEntryName(std::span<const FileProperties> entries, const OString& name)
{
    return IsHostFileName(name) && !HoldsEntryNamed(entries, name) ? FileResult::Success : FileResult::InvalidName;
}

FileResult RenameEntry(FileSystem& files, const OString& folder, const OString& oldName, const OString& newName)
{
    if (!folder.IsEmpty()) {
        if (!IsHostFileName(newName))
            return FileResult::InvalidName;
        FilePropertiesArray listing;
        if (const FileResult listed = files.ListDirectory(folder, listing); listed != FileResult::Success)
            return listed;
        if (HoldsEntryNamed(listing.Entries, newName, oldName))
            return FileResult::InvalidName;
    }
    return files.MoveFileTo(JoinPath(folder, oldName), JoinPath(folder, newName));
}

OString ProposeHostFileName(const OString& entryName)
{
    const OString lastPart = entryName.Mid(entryName.ReverseFindOneOf("\\/") + 1);
    return IsHostFileName(lastPart) ? lastPart : OString();
}
