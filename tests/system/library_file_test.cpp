// What the shipped DLL looks like from outside: exports, imports and resources.
#include "support/driver_test.h"

#include <set>

namespace {

class LibraryFile : public DriverTest {
protected:
    template <typename T>
    const T* At(DWORD offset) const
    {
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(m_driver.Module()) + offset);
    }

    template <typename T>
    const T* Directory(int index) const
    {
        return At<T>(At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew)
                         ->OptionalHeader.DataDirectory[index]
                         .VirtualAddress);
    }
};

TEST_F(LibraryFile, ExportsExactlyItsInterfaceAtFixedOrdinals)
{
    const std::vector<std::string> expected = {
        "QAV_Printer_Action", "QAV_Printer_ActionFlag",    "QAV_Printer_ActionUI",  "QAV_Printer_Close",
        "QAV_Printer_Open",   "QAV_Printer_SendFile",      "QAV_Settings_Export",   "QAV_Settings_Import",
        "QAV_Settings_Load",  "QAV_Settings_Reset",        "QAV_Settings_Save",     "DevQueryPrintEx",
        "DllInitialize",      "DrvConvertDevMode",         "DrvDeviceCapabilities", "DrvDevicePropertySheets",
        "DrvDocumentEvent",   "DrvDocumentPropertySheets", "DrvPrinterEvent",       "DrvUpgradePrinter",
        "MonitorInterface"};

    const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::vector<std::string> byOrdinal(exports->NumberOfFunctions);
    for (DWORD index = 0; index < exports->NumberOfNames; ++index)
        byOrdinal.at(At<WORD>(exports->AddressOfNameOrdinals)[index]) =
            At<char>(At<DWORD>(exports->AddressOfNames)[index]);
    EXPECT_EQ(exports->Base, 1u);
    EXPECT_EQ(byOrdinal, expected);
}

TEST_F(LibraryFile, ImportsOnlyLibrariesOfWindows)
{
    const std::set<std::string> system = {"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",   "kernel32.dll",
                                          "msvcrt.dll",   "ntdll.dll",    "ole32.dll",    "shell32.dll", "shlwapi.dll",
                                          "user32.dll",   "version.dll",  "winspool.drv", "ws2_32.dll"};
    for (const auto* import = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); import->Name;
         ++import) {
        std::string name = At<char>(import->Name);
        CharLowerA(name.data());
        EXPECT_TRUE(system.contains(name)) << name;
    }
}

TEST_F(LibraryFile, CarriesItsIconManifestAndVersion)
{
    constexpr int kSheetIcon = 64082;
    EXPECT_TRUE(LoadIconW(m_driver.Module(), MAKEINTRESOURCEW(kSheetIcon)));
    EXPECT_TRUE(FindResourceW(m_driver.Module(), ISOLATIONAWARE_MANIFEST_RESOURCE_ID, RT_MANIFEST));

    const std::filesystem::path file = InstalledDriverFolder() / kDriverLibrary;
    Require(GetFileVersionInfoSizeW(file.c_str(), nullptr), "the DLL has no version block");
    std::string block(GetFileVersionInfoSizeW(file.c_str(), nullptr), '\0');
    GetFileVersionInfoW(file.c_str(), 0, static_cast<DWORD>(block.size()), block.data());
    for (const std::wstring name :
         {L"ProductVersion", L"LegalCopyright", L"Platform", L"Product Tag", L"Build Date", L"Source Revision"}) {
        void* value = nullptr;
        UINT length = 0;
        VerQueryValueW(block.data(), (L"\\StringFileInfo\\040904B0\\" + name).c_str(), &value, &length);
        EXPECT_GT(length, 1u) << ToUtf8(name);
    }
}

}  // namespace
