// The version resource of a file.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"
#include "platform/win32.h"

#include <optional>

class FileVersionInfo {
public:
    // Throws an OException when the file is missing or unreadable, or has no version resource.
    explicit FileVersionInfo(const OString& path);

    // Null when the resource has none. Valid as long as this object.
    [[nodiscard]] const VS_FIXEDFILEINFO* GetFixedFileInfo() const;
    // A value such as "ProductVersion" from the neutral, system, user or US English table, whichever has it first;
    // empty when none does.
    [[nodiscard]] OString GetStringValue(const OString& name) const;

    // The language and code page that the resource lists first, as in "040904B0"; nothing when it lists none.
    [[nodiscard]] std::optional<OString> GetFirstTranslation() const;
    // A value from that translation's table alone.
    [[nodiscard]] std::optional<OString> FindStringValue(const OString& translation, const OString& name) const;

private:
    void _GetFileVersionInfo();  // NOLINT(bugprone-reserved-identifier): the name that its readers know

    OString m_path;
    Bytes m_block;
};
