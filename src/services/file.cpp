// Files as streams, and operations on files by name.
#include "services/file.h"

#include "foundation/fixed_text.h"
#include "services/paths.h"

#include <string>
#include <string_view>

namespace {

constexpr unsigned kWriteBufferSize = 1024;
constexpr unsigned kLineChunkSize = 256;
constexpr unsigned kShareMask = 0x00F0;

DWORD ShareModeOf(unsigned flags)
{
    switch (flags & kShareMask) {
    case OFile::kShareNone: return 0;
    case OFile::kShareRead: return FILE_SHARE_READ;
    case OFile::kShareWrite: return FILE_SHARE_WRITE;
    default: return FILE_SHARE_READ | FILE_SHARE_WRITE;
    }
}

UniqueHandle OpenHandle(const OString& path, unsigned flags)
{
    const DWORD access = flags & OFile::kWrite ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
    const DWORD creation = flags & OFile::kCreate ? OPEN_ALWAYS : OPEN_EXISTING;
    return UniqueHandle(
        CreateFileW(path.WideStr(), access, ShareModeOf(flags), nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// The bytes up to and including the next line feed. What was read beyond it is given back to the file.
std::string ReadRawLine(OFile& file)
{
    std::string line;
    char buffer[kLineChunkSize];
    while (const unsigned count = file.Read(buffer, sizeof buffer)) {
        const std::string_view chunk(buffer, count);
        const size_t lineFeed = chunk.find('\n');
        if (lineFeed != std::string_view::npos) {
            line += chunk.substr(0, lineFeed + 1);
            file.Seek(-static_cast<long>(count - lineFeed - 1), FILE_CURRENT);
            break;
        }
        line += chunk;
    }
    return line;
}

}  // namespace

OFile::OFile() : OStream(kWriteBufferSize) {}

OFile::OFile(const OString& path, unsigned flags) : OFile()
{
    Open(path, flags);
}

OFile::~OFile()
{
    Close();
}

bool OFile::Open(const OString& path, unsigned flags)
{
    Close();
    m_path = path;
    m_handle = OpenHandle(path, flags);
    if (!IsOpen())
        return false;
    if (flags & kWrite) {
        if (flags & kAppend)
            Seek(0, FILE_END);
        else
            SetEndOfFile(m_handle.Get());
    }
    return true;
}

bool OFile::Close()
{
    Flush();
    const bool complete = IsOpen() && !HasFailed();
    m_handle.Reset();
    return complete;
}

OString OFile::GetName() const
{
    return GetFileNamePart(m_path);
}

unsigned OFile::Seek(long offset, unsigned origin)
{
    if (!IsOpen())
        return 0;
    Flush();
    return SetFilePointer(m_handle.Get(), offset, nullptr, origin);
}

unsigned OFile::GetSize() const
{
    const DWORD size = IsOpen() ? GetFileSize(m_handle.Get(), nullptr) : 0;
    return size == INVALID_FILE_SIZE ? 0 : size;
}

unsigned OFile::WriteRaw(const void* data, unsigned size)
{
    DWORD written = 0;
    return IsOpen() && WriteFile(m_handle.Get(), data, size, &written, nullptr) ? written : 0;
}

unsigned OFile::Read(void* buffer, unsigned count)
{
    DWORD read = 0;
    return IsOpen() && ReadFile(m_handle.Get(), buffer, count, &read, nullptr) ? read : 0;
}

Bytes OFile::ReadToEnd()
{
    const unsigned position = Seek(0, FILE_CURRENT);
    const unsigned size = GetSize();
    Bytes bytes(position < size ? size - position : 0);
    bytes.resize(Read(bytes.data(), static_cast<unsigned>(bytes.size())));
    return bytes;
}

bool OFile::ReadLine(OString& line)
{
    std::string bytes = ReadRawLine(*this);
    if (bytes.empty())
        return false;
    std::erase(bytes, '\0');
    while (bytes.ends_with('\n') || bytes.ends_with('\r'))
        bytes.pop_back();

    OString text(bytes, GetCodePage());
    text.SetCodePage(line.GetCodePage());
    line = text;
    return true;
}

bool OFile::Exists(const OString& path)
{
    return static_cast<bool>(OpenHandle(path, kRead));
}

bool OFile::Delete(const OString& path)
{
    return DeleteFileW(path.WideStr());
}

std::optional<FILETIME> OFile::GetLastWriteTime(const OString& path)
{
    const UniqueHandle file = OpenHandle(path, kRead);
    FILETIME lastWrite{};
    if (!file || !GetFileTime(file.Get(), nullptr, nullptr, &lastWrite))
        return std::nullopt;
    return lastWrite;
}

void OFile::SetFileTimes(const OString& path, const FILETIME* creation, const FILETIME* lastAccess,
                         const FILETIME* lastWrite)
{
    if (const UniqueHandle file = OpenHandle(path, kWrite))
        SetFileTime(file.Get(), creation, lastAccess, lastWrite);
}

OString OFile::GetTempFileName(const OString& prefix, unsigned unique)
{
    wchar_t name[MAX_PATH]{};
    if (!GetTempFileNameW(GetTemporaryDirectoryPath().WideStr(), prefix.WideStr(), unique, name))
        return {};
    return TextOfField(name);
}
