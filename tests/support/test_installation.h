// A fresh copy of the driver package in the spooler's folder, with no printer and none of the driver's keys.
#pragma once

#include "common/installation.h"
#include "common/registry_key.h"
#include "support/test_archive.h"

#include <string>

constexpr wchar_t kBlankDriverLibrary[] = L"blank_driver.dll";

// Clears up both at the start and at the end, since an earlier test may have crashed.
class TestInstallation {
public:
    TestInstallation();
    TestInstallation(const TestInstallation&) = delete;
    TestInstallation& operator=(const TestInstallation&) = delete;
    ~TestInstallation();

    // The driver reads each archive once a process, so change them before its first call. `archive` is "base", "nor"
    // or another family's code.
    [[nodiscard]] ArchiveEntries ReadArchive(const std::string& archive) const;
    void WriteArchive(const std::string& archive, const ArchiveEntries& entries) const;

    // Adds lines to the end of a property text of the sample models, where they win over the earlier ones:
    // AppendModelData("Model.d", "[.default]\r\nCopies.Limit=9").
    void AppendModelData(const std::string& entry, const std::string& lines) const;
};
