// The driver's data files, read from ZIP archives.
#include "services/resource_file.h"

#include "services/file.h"

#include <algorithm>
#include <utility>

namespace {

enum class WriteResult { Written, CannotOpen, Failed };

bool IsUpToDate(const OString& target, const OResource& resource)
{
    const FILETIME entryTime = resource.GetTime();
    const auto targetTime = OFile::GetLastWriteTime(target);
    return targetTime && CompareFileTime(&entryTime, &*targetTime) <= 0;
}

// A partial file is removed, or it would pass for an up-to-date one.
WriteResult WriteResource(const OResource& resource, const OString& target, bool temporary)
{
    OFile file(target, OFile::kWrite | OFile::kCreate);
    if (!file.IsOpen())
        return WriteResult::CannotOpen;
    file.Write(resource.GetData());
    if (!file.Close()) {
        OFile::Delete(target);
        return WriteResult::Failed;
    }

    if (temporary)
        SetFileAttributesW(target.WideStr(), FILE_ATTRIBUTE_TEMPORARY);
    const FILETIME time = resource.GetTime();
    OFile::SetFileTimes(target, &time, &time, &time);
    return WriteResult::Written;
}

bool ReplaceAtRestart(const OResource& resource, const OString& target)
{
    const OString replacement = OFile::GetTempFileName(OFile::kTemporaryPrefix);
    const bool scheduled =
        WriteResource(resource, replacement, false) == WriteResult::Written &&
        MoveFileExW(replacement.WideStr(), target.WideStr(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_DELAY_UNTIL_REBOOT);
    if (!scheduled)
        OFile::Delete(replacement);
    return scheduled;
}

}  // namespace

OResource::OResource(const OString& archivePath, const ZipDirectoryEntry& entry, OCriticalSection& archiveLock)
    : m_archivePath(archivePath), m_entry(entry), m_archiveLock(archiveLock)
{}

const OStringArray& OResource::LoadLines() const
{
    const OScopedLock lock(m_archiveLock);
    if (!m_lines)
        m_lines = SplitTextLines(GetData());
    return *m_lines;
}

bool OResource::Extract()
{
    if (m_contents.Data.empty()) {
        if (auto contents = ReadZipEntry(m_archivePath, m_entry))
            m_contents = std::move(*contents);
    }
    return !m_contents.Data.empty();
}

OResourceFile::OResourceFile(const OStringArray& archivePaths) : m_pendingArchives(archivePaths) {}

// After an archive that fails, the others wait for the next request.
void OResourceFile::ReadDirectories()
{
    while (!m_pendingArchives.IsEmpty()) {
        const OString path = m_pendingArchives[0];
        m_pendingArchives.RemoveAt(0);
        const ZipDirectory directory = ReadZipDirectory(path);
        for (const ZipDirectoryEntry& entry : directory.Entries)
            m_entries.emplace_back(path, entry, m_lock);
        if (directory.Failed)
            return;
    }
}

const OResource* OResourceFile::GetResource(const OString& name)
{
    const OScopedLock lock(m_lock);
    ReadDirectories();
    const auto entry = std::ranges::find_if(
        m_entries, [&](const OResource& resource) { return resource.GetName().EqualsNoCase(name); });
    return entry != m_entries.end() && entry->Extract() ? &*entry : nullptr;
}

ByteSpan OResourceFile::GetData(const OString& name)
{
    const OResource* resource = GetResource(name);
    return resource ? resource->GetData() : ByteSpan();
}

const OStringArray* OResourceFile::FindLines(const OString& entryName)
{
    const OResource* resource = GetResource(entryName);
    return resource ? &resource->LoadLines() : nullptr;
}

OStringArray OResourceFile::GetResourceNames()
{
    const OScopedLock lock(m_lock);
    ReadDirectories();
    OStringArray names;
    for (const OResource& resource : m_entries)
        names.Add(resource.GetName());
    return names;
}

bool OResourceFile::ExtractToFile(const OString& name, const OString& target, unsigned flags)
{
    const OResource* resource = GetResource(name);
    if (!resource)
        return false;
    if ((flags & kOnlyIfNewer) && IsUpToDate(target, *resource))
        return true;
    if (flags & kClearAttributes)
        SetFileAttributesW(target.WideStr(), FILE_ATTRIBUTE_NORMAL);

    const bool temporary = flags & kTemporary;
    const WriteResult result = WriteResource(*resource, target, temporary);
    if (result == WriteResult::CannotOpen && !temporary)
        return ReplaceAtRestart(*resource, target);
    return result == WriteResult::Written;
}
