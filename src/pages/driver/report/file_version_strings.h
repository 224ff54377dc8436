// The common texts of any file's version resource.
#pragma once

#include "foundation/string.h"

#include <optional>

// A text that the resource lacks is empty.
struct FileVersionStrings {
    OString ProductVersion;
    OString CompanyName;
    OString FileDescription;
    OString LegalCopyright;
};

// From the first translation that the file lists. Nothing for a file without a version resource or a translation.
[[nodiscard]] std::optional<FileVersionStrings> ReadFileVersionStrings(const OString& path);
