// Walking a tree of entries and writing it to this computer.
#include "pages/tools/files/file_retrieval.h"

#include "pages/tools/files/entry_kinds.h"
#include "pages/tools/files/entry_names.h"
#include "pages/tools/files/file_errors.h"
#include "platform/handles.h"
#include "services/host_file_names.h"
#include "services/whole_file.h"

#include <optional>

namespace {

// Which file a path opens, whatever name it gives: its volume's serial number and its index there.
std::optional<std::pair<uint32_t, uint64_t>> IdentifyHostFile(const OString& path)
{
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const UniqueHandle file(
        CreateFileW(path.WideStr(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!file || !GetFileInformationByHandle(file.Get(), &information))
        return std::nullopt;
    return std::pair(uint32_t{information.dwVolumeSerialNumber},
                     (uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow);
}

bool EnsureHostFolder(const OString& path)
{
    if (CreateDirectoryW(path.WideStr(), nullptr))
        return true;
    // The error does not tell: a drive's root is refused outright, and "exists" may mean a file of that name.
    const DWORD attributes = GetFileAttributesW(path.WideStr());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool FileRetrieval::Run(const OString& source, const OString& target, std::span<const FileProperties> entries,
                        bool keepNames)
{
    RetrieveFiles(source, target, entries, keepNames);
    return !m_leftOut;
}

// The names come from the file system's listing. None may lead out of the target or to a device, and none may land
// on a file or folder that this retrieval has already written, as one that differs only in case or in dots and blanks
// at its end would.
bool FileRetrieval::RetrieveFiles(const OString& source, const OString& target, std::span<const FileProperties> entries,
                                  bool keepNames)
{
    for (const FileProperties& entry : entries) {
        if (!IsFile(entry) && !IsDirectory(entry))
            continue;
        const bool givesItsContents = IsDirectory(entry) && !keepNames;
        const OString to = givesItsContents ? target : JoinPath(target, entry.Name);
        if (!IsHostFileName(entry.Name) || (!givesItsContents && !m_written.insert(FoldHostFileName(to)).second)) {
            m_leftOut = true;
            continue;
        }
        const OString from = JoinPath(source, entry.Name);
        if (!(IsFile(entry) ? RetrieveFile(from, to) : RetrieveDirectory(from, to)))
            return false;
    }
    return true;
}

// A file that cannot be read for a reason of its own, such as its access rights, is skipped without a message.
bool FileRetrieval::RetrieveFile(const OString& source, const OString& target)
{
    if (const auto existing = IdentifyHostFile(target); existing && m_writtenFiles.contains(*existing)) {
        m_leftOut = true;
        return true;
    }

    Bytes data;
    FileResult result = m_files.ReadWholeFile(source, data);
    while (result == FileResult::Failed && ShowFileError(m_page, result) == IDRETRY)
        result = m_files.ReadWholeFile(source, data);

    if (result == FileResult::Success) {
        if (!WriteHostFile(target, data))
            m_leftOut = true;
        else if (const auto written = IdentifyHostFile(target))
            m_writtenFiles.insert(*written);
    }
    return result != FileResult::Failed && result != kOperationAborted;
}

bool FileRetrieval::RetrieveDirectory(const OString& source, const OString& target)
{
    const std::optional<FilePropertiesArray> listing = ListWithRetry(m_page, m_files, source);
    if (!listing)
        return false;
    if (!EnsureHostFolder(target)) {
        m_leftOut = true;
        return true;
    }
    return !(listing->Capabilities & FolderCapability::kRead) || RetrieveFiles(source, target, listing->Entries, true);
}
