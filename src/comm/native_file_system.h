// The disks of this computer as a FileSystem.
#pragma once

#include "comm/file_system.h"
#include "platform/win32.h"

// An error without a result of its own gives FileResult::Failed.
[[nodiscard]] FileResult MapWin32Error(DWORD error);

class FileSystem_Native : public FileSystem {
public:
    [[nodiscard]] FileResult GetDrives(DiskInformation& drives) override;
    // Shows the system's format dialog for a name such as "A:", and succeeds whatever the user does there.
    [[nodiscard]] FileResult FormatDrive(const OString& drive) override;
    [[nodiscard]] FileResult ListDirectory(const OString& path, FilePropertiesArray& listing) override;
    [[nodiscard]] FileResult MakeDirectory(const OString& path) override;
    [[nodiscard]] FileResult DeleteDirectory(const OString& path) override;
    // On failure `data` keeps what it held.
    [[nodiscard]] FileResult ReadWholeFile(const OString& path, Bytes& data) override;
    [[nodiscard]] FileResult WriteWholeFile(const OString& path, ByteSpan data) override;
    [[nodiscard]] FileResult CopyFileTo(const OString& source, const OString& destination) override;
    [[nodiscard]] FileResult MoveFileTo(const OString& source, const OString& destination) override;
    [[nodiscard]] FileResult RemoveFile(const OString& path) override;
};
