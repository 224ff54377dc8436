// Reading a file's version texts in the file's own language.
#include "pages/driver/report/file_version_strings.h"

#include "services/exception.h"
#include "services/file_version_info.h"

// Looks up four texts by name under the first listed translation. A missing translation or an
// OException on the way gives nothing at all, while a single text that cannot be found only
// becomes an empty string.
std::optional<FileVersionStrings> ReadFileVersionStrings(const OString& path)
{
    try {
        const FileVersionInfo file(path);
        const std::optional<OString> translation = file.GetFirstTranslation();
        if (!translation)
            return std::nullopt;
        const auto read = [&](const char* name) { return file.FindStringValue(*translation, name).value_or(""); };
        return FileVersionStrings{read("ProductVersion"), read("CompanyName"), read("FileDescription"),
                                  read("LegalCopyright")};
    } catch (const OException&) {
        return std::nullopt;
    }
}
