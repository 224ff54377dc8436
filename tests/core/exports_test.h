// The fixture for tests of the exported functions, and a common property sheet that only records.
#pragma once

#include "common/text.h"
#include "driver/automation.h"
#include "platform/printer_driver.h"
#include "support/driver_test.h"
#include "support/test_files.h"

#include <string>
#include <vector>

// Provides the printers, the recording property sheet and the helpers with which tests call the
// driver's exports. ExportsTest installs one printer, writes settings documents to the scratch
// folder and passes them through short-lived automation handles, so what Exported returns comes
// from stored settings and not from a handle still in use. The complete device mode is 220 + 1296
// = 1516 bytes, and Merged hands the spooler a buffer of that size.
constexpr LONG kCompleteDevModeSize = 220 + 1296;

// Its port makes it a print server's printer.
inline const PrinterSetup kServersLabel{L"Server Label", kLabel1.Driver, LR"(\\localhost\queue)"};
inline const PrinterSetup kPublishedLabel{L"Published Label", kLabel1.Driver, L"COM1:",
                                          PRINTER_ATTRIBUTE_ENABLE_BIDI | PRINTER_ATTRIBUTE_SHARED, L"Labels"};
inline const PrinterSetup kLabelWithoutBidi{L"Label Without Bidi", kLabel1.Driver, L"COM2:", 0};

// Gives a view into the string's own bytes, not a copy. It becomes invalid when the string is
// resized or destroyed, and the string must be large enough for the fields that are used.
inline DEVMODEW* DevModeIn(std::string& bytes)
{
    return reinterpret_cast<DEVMODEW*>(bytes.data());
}

// Takes pages without showing them. Its page handles are 1, 2, 3 and so on.
struct RecordingSheet {
    // The sheet passes its own address as the handle, and Callback turns it back into the object.
    // A copied or moved sheet would still report to the old address, so it has to stay where it
    // was made.
    explicit RecordingSheet(const void* header = nullptr)
    {
        Info.hComPropSheet = this;
        Info.pfnComPropSheet = Callback;
        Info.lParamInit = reinterpret_cast<LPARAM>(header);
    }

    // One Info serves successive calls, so anything the driver stores in it for one reason is
    // still there for the next.
    LONG Ask(PFNPROPSHEETUI driver, BYTE reason, void* argument = nullptr)
    {
        Info.Reason = reason;
        return driver(&Info, reinterpret_cast<LPARAM>(argument));
    }

    static LONG_PTR CALLBACK Callback(HANDLE handle, UINT function, LPARAM first, LPARAM second)
    {
        RecordingSheet& sheet = *static_cast<RecordingSheet*>(handle);
        // Here first is the array to fill and second its length: a length of 3 gives the handles
        // 1, 2 and 3. PageCount plays no part in it.
        if (function == CPSFUNC_GET_HPSUIPAGES) {
            for (LPARAM page = 0; page < second; ++page)
                reinterpret_cast<LPARAM*>(first)[page] = page + 1;
        } else if (function == CPSFUNC_SET_RESULT) {
            sheet.Results.emplace_back(first, second);
        }
        // Requests without a branch of their own are answered with 1, so the driver goes on as if
        // the sheet had carried them out.
        return function == CPSFUNC_GET_PAGECOUNT ? sheet.PageCount : 1;
    }

    PROPSHEETUI_INFO Info{};
    int PageCount = 5;
    std::vector<std::pair<LPARAM, LPARAM>> Results;  // page handle and result
};

class ExportsTest : public DriverTest {
protected:
    ExportsTest() { m_driver.AddPrinter(kLabel1); }

    static RegistryKey Data() { return RegistryKey::PrinterData(kLabel1.Name); }

    // Calls that use the default name overwrite the same file, so a test that needs two documents
    // at once has to name them.
    static std::filesystem::path FileWith(const std::string& contents, const char* name = "settings.sds")
    {
        WriteBytes(ScratchFolder() / name, contents);
        return ScratchFolder() / name;
    }

    // What a new automation handle exports.
    std::string Exported(uint32_t sections, const PrinterSetup& printer = kLabel1) const
    {
        const std::filesystem::path file = ScratchFolder() / "exported.sds";
        Automation(m_driver, printer.Name).Export(file, sections);
        return ReadBytes(file);
    }

    void ImportAndSave(const std::string& document, uint32_t sections = Automation::kAllSections) const
    {
        const Automation handle(m_driver, kLabel1.Name);
        // The handle ends with this method. A later Exported opens its own and sees only what was
        // stored.
        handle.Import(FileWith(document), sections);
        handle.Save();
    }

    // The default device mode with the input merged in, through the spooler.
    std::string Merged(std::string input)
    {
        // The output must have room for the driver's private part as well as the public one. The
        // input is taken by value because the spooler's function wants a writable pointer.
        std::string output(kCompleteDevModeSize, '\0');
        const UniquePrinter printer = OpenInstalledPrinter(m_name);
        EXPECT_EQ(DocumentPropertiesW(nullptr, printer.Get(), m_name.data(), DevModeIn(output), DevModeIn(input),
                                      DM_IN_BUFFER | DM_OUT_BUFFER),
                  IDOK);
        return output;
    }

    std::wstring m_name = kLabel1.Name;
};
