// Tells the user about failed file operations, and repeats them on request.
#pragma once

#include "comm/file_system.h"
#include "core/page/prtpage.h"

#include <functional>
#include <optional>

// Two results that only a printer's file system may give.
constexpr FileResult kDriveFull{6};
constexpr FileResult kOperationAborted{7};

// Shows the result's message and gives the button pressed. Only a general failure offers IDRETRY.
int ShowFileError(const prtpage& page, FileResult result);

// Runs the operation until it succeeds, which gives true, or the user gives up on its message.
[[nodiscard]] bool RunWithRetry(const prtpage& page, const std::function<FileResult()>& operation);

// A directory's listing, read in that way.
[[nodiscard]] std::optional<FilePropertiesArray> ListWithRetry(const prtpage& page, FileSystem& files,
                                                               const OString& path);

// For a file or folder of this computer that could not be created or written.
void ShowHostWriteError(const prtpage& page);
