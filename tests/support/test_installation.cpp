/*
 * Sets up the driver package in the spooler's folder, and removes printers and registry keys both
 * before and after use. The archive methods work on the files in that folder and rewrite an
 * archive as a whole, even to add a few lines.
 */
#include "support/test_installation.h"

#include "common/text.h"
#include "support/test_files.h"

namespace {

std::filesystem::path ArchivePath(const std::string& archive)
{
    return InstalledDriverFolder() / ("cv#" + archive + ".ddz");
}

void RemovePrintersAndKeys()
{
    const RegistryKey printers(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Print\\Printers");
    for (const std::wstring& name : printers.Subkeys()) {
        RemovePrinter(name);
        (printers / name).Delete();
    }
    for (const HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
        RegistryKey(root, L"SOFTWARE\\Corvane").Delete();
}

}  // namespace

TestInstallation::TestInstallation()
{
    RemovePrintersAndKeys();
    // Archives changed by an earlier test go here, since the destructor leaves the files in place.
    EmptyFolder(InstalledDriverFolder());
    CopyDriverPackage(PackageFolder());
    Require(CopyFileW((ProgramFolder() / kBlankDriverLibrary).c_str(),
                      (InstalledDriverFolder() / kBlankDriverLibrary).c_str(), FALSE),
            "cannot copy the blank driver");
}

TestInstallation::~TestInstallation()
{
    RemovePrintersAndKeys();
}

ArchiveEntries TestInstallation::ReadArchive(const std::string& archive) const
{
    return ReadTestArchive(ArchivePath(archive));
}

void TestInstallation::WriteArchive(const std::string& archive, const ArchiveEntries& entries) const
{
    WriteTestArchive(ArchivePath(archive), entries);
}

void TestInstallation::AppendModelData(const std::string& entry, const std::string& lines) const
{
    // An entry that "base" lacks is taken to be in "nor"; if it is missing there too, the
    // subscript below creates it.
    const std::string archive = ReadArchive("base").contains(entry) ? "base" : "nor";
    ArchiveEntries entries = ReadArchive(archive);
    // The leading line break ends a last line that has none of its own.
    entries[entry] += "\r\n" + lines + "\r\n";
    WriteArchive(archive, entries);
}
