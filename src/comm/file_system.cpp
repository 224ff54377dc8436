// The file system that supports nothing, and copying and moving by way of its other operations.
#include "comm/file_system.h"

OString GetUpperCaseExtension(const OString& fileName)
{
    const int dot = fileName.ReverseFind('.');
    return dot == kNotFound ? OString() : fileName.Mid(dot + 1).MakeUpper();
}

FileResult FileSystem::GetDrives(DiskInformation&)
{
    return FileResult::NotSupported;
}

FileResult FileSystem::FormatDrive(const OString&)
{
    return FileResult::NotSupported;
}

FileResult FileSystem::ListDirectory(const OString&, FilePropertiesArray&)
{
    return FileResult::NotSupported;
}

FileResult FileSystem::MakeDirectory(const OString&)
{
    return FileResult::NotSupported;
}

FileResult FileSystem::DeleteDirectory(const OString&)
{
    return FileResult::NotSupported;
}

FileResult FileSystem::ReadWholeFile(const OString&, Bytes&)
{
    return FileResult::NotSupported;
}

FileResult FileSystem::WriteWholeFile(const OString&, ByteSpan)
{
    return FileResult::NotSupported;
}

FileResult FileSystem::CopyFileTo(const OString& source, const OString& destination)
{
    Bytes data;
    const FileResult result = ReadWholeFile(source, data);
    return result == FileResult::Success ? WriteWholeFile(destination, data) : result;
}

FileResult FileSystem::MoveFileTo(const OString& source, const OString& destination)
{
    const FileResult result = CopyFileTo(source, destination);
    return result == FileResult::Success ? RemoveFile(source) : result;
}

FileResult FileSystem::RemoveFile(const OString&)
{
    return FileResult::NotSupported;
}

FileResult FileSystem::RemoveAllFiles(const OString&)
{
    return FileResult::NotSupported;
}
