// Every printer of the computer, with its driver's files.
#include "pages/driver/report/sections/sections.h"

#include "foundation/byte_reader.h"
#include "pages/driver/driver_ids.h"
#include "pages/driver/report/component_versions.h"
#include "pages/driver/report/file_version_strings.h"
#include "pages/driver/report/sections/section_values.h"
#include "pages/driver/report/sections/sections_ids.h"
#include "pages/driver/report/version_report.h"
#include "pages/fonts/font_ids.h"
#include "services/exception.h"
#include "settings/printer_info.h"

#include <span>

namespace {

OStringArray ListPrinterNames()
{
    constexpr DWORD kOwnAndConnected = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD size = 0;
    DWORD count = 0;
    EnumPrintersW(kOwnAndConnected, nullptr, 1, nullptr, 0, &size, &count);
    Bytes buffer(size);
    if (buffer.empty() || !EnumPrintersW(kOwnAndConnected, nullptr, 1, buffer.data(), size, &size, &count))
        return {};

    OStringArray names;
    for (const PRINTER_INFO_1W& printer : std::span(reinterpret_cast<const PRINTER_INFO_1W*>(buffer.data()), count))
        names.Add(printer.pName);
    return names;
}

ULocaleString TextOrNone(const OString& text)
{
    if (text.IsEmpty())
        return IDS_REPORT_NONE;
    return text;
}

void ReportConfigurationLibrary(ppVersion& page, const PrinterInfo& printer)
{
    if (printer.ConfigFile.IsEmpty()) {
        page.AddLabelValue(IDS_REPORT_VERSION, IDS_REPORT_NONE);
        return;
    }

    const OString path = printer.DriverFolder + "\\" + printer.ConfigFile;
    try {
        page.AddLabelValue(IDS_REPORT_VERSION, GetComponentVersionText(path));
    } catch (const OException&) {
        return;  // a file without a version has none of the texts either
    }
    const FileVersionStrings texts = ReadFileVersionStrings(path).value_or(FileVersionStrings{});
    page.AddLabelValueIfAny(IDS_REPORT_FILE_COMPANY, texts.CompanyName);
    page.AddLabelValueIfAny(IDS_DESCRIPTION, texts.FileDescription);
    page.AddLabelValueIfAny(IDS_REPORT_COPYRIGHT, texts.LegalCopyright);
}

void ReportDriverFiles(ppVersion& page, const PrinterInfo& printer)
{
    page.AddLabelValue(IDS_REPORT_DRIVER_FILE, printer.DriverFile);
    page.AddLabelValue(IDS_REPORT_CONFIGURATION_FILE, TextOrNone(printer.ConfigFile));
    page.AddLabelValue(IDS_REPORT_DATA_FILE, TextOrNone(printer.DataFile));
    page.AddLabelValue(IDS_REPORT_HELP_FILE, TextOrNone(printer.HelpFile));
    if (!printer.DependentFiles.IsEmpty())
        page.AddLabelValue(IDS_REPORT_DEPENDENT_FILES, JoinReportList(printer.DependentFiles));
}

void ReportPrinter(ppVersion& page, const PrinterInfo& printer)
{
    page.AddHeading(printer.PrinterName);
    page.AddLabelValue(IDS_REPORT_PORT, printer.PortName);
    page.AddLabelValue(IDS_REPORT_DRIVER, printer.DriverName);
    ReportConfigurationLibrary(page, printer);
    page.AddLabelValue(IDS_SERVER, printer.ServerName);
    page.AddLabelValue(IDS_LABEL_SHARE_NAME, DescribeShare(printer));
    ReportDriverFiles(page, printer);
    page.AddLabelValue(IDS_REPORT_MONITOR, TextOrNone(printer.MonitorName));
    page.AddLabelValue(IDS_REPORT_PRINT_PROCESSOR, TextOrNone(printer.PrintProcessor));
    page.AddLabelValue(IDS_REPORT_DATA_TYPE, TextOrNone(printer.DataType));
    page.AddLabelValueIfAny(IDS_REPORT_DRIVER_MANUFACTURER, printer.Manufacturer);
    page.AddLabelValueIfAny(IDS_REPORT_DRIVER_PROVIDER, printer.Provider);
    page.AddLabelValueIfAny(IDS_REPORT_HARDWARE_ID, printer.HardwareId);
}

}  // namespace

void ReportInstalledPrinters(ppVersion& page)
{
    for (const OString& name : ListPrinterNames())
        ReportPrinter(page, PrinterInfo(name));
}
