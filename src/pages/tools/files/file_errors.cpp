// The message for each result of a file system.
#include "pages/tools/files/file_errors.h"

#include "pages/tools/files/file_errors_ids.h"

#include <algorithm>

namespace {

struct FileErrorText {
    FileResult Result;
    unsigned Text;
};

// Trying again would not change these.
constexpr FileErrorText kLastingErrors[] = {
    {FileResult::NotSupported, IDS_FILE_NOT_SUPPORTED},
    {FileResult::AccessDenied, IDS_FILE_ACCESS_DENIED},
    {FileResult::NotFound, IDS_FILE_NOT_FOUND},
    {FileResult::InvalidName, IDS_FILE_NAME_REFUSED},
    {kDriveFull, IDS_FILE_DRIVE_FULL},
    {kOperationAborted, IDS_FILE_OPERATION_ABORTED},
};

}  // namespace

int ShowFileError(const prtpage& page, FileResult result)
{
    const auto lasting = std::ranges::find(kLastingErrors, result, &FileErrorText::Result);
    if (lasting != std::end(kLastingErrors))
        return page.MessageBox(lasting->Text, IDS_FILE_ERROR_CAPTION, MB_OK);
    return page.MessageBox(IDS_FILE_OPERATION_FAILED, IDS_FILE_ERROR_CAPTION, MB_RETRYCANCEL | MB_ICONSTOP);
}

bool RunWithRetry(const prtpage& page, const std::function<FileResult()>& operation)
{
    FileResult result = operation();
    while (result != FileResult::Success && ShowFileError(page, result) == IDRETRY)
        result = operation();
    return result == FileResult::Success;
}

std::optional<FilePropertiesArray> ListWithRetry(const prtpage& page, FileSystem& files, const OString& path)
{
    FilePropertiesArray listing;
    const auto list = [&] {
        listing = {};
        return files.ListDirectory(path, listing);
    };
    if (!RunWithRetry(page, list))
        return std::nullopt;
    return listing;
}

void ShowHostWriteError(const prtpage& page)
{
    page.MessageBox(IDS_FILE_OPERATION_FAILED, IDS_FILE_ERROR_CAPTION, MB_OK);
}
