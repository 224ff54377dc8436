// The printer, and the version of this library.
#include "pages/driver/report/sections/sections.h"

#include "model/printer_model.h"
#include "pages/driver/report/sections/sections_ids.h"
#include "pages/driver/report/version_report.h"
#include "services/file_version_info.h"
#include "services/module.h"
#include "settings/printer_info.h"

void ReportDriverVersion(ppVersion& page)
{
    const PrinterInfo printer(page.GetPrinterName());
    page.AddLabelValue(IDS_REPORT_PRINTER, printer.PrinterName);
    page.AddLabelValue(IDS_REPORT_PORT, printer.PortName);
    page.AddLine("");

    const FileVersionInfo library(GetModulePath());
    page.AddLabelValue(IDS_REPORT_PRODUCT, page.GetModel().GetProductName());
    page.AddLabelValue(IDS_REPORT_VERSION, library.GetStringValue("ProductVersion"));
    if (page.IsDevelopmentBuild())
        page.AddLabelValue(IDS_REPORT_PRODUCT_TAG, library.GetStringValue("Product Tag"));
    page.AddLine("");

    page.AddLabelValue(IDS_REPORT_PLATFORM, library.GetStringValue("Platform"));
    page.AddLabelValue(IDS_REPORT_BUILD_DATE, library.GetStringValue("Build Date"));
    if (page.IsDevelopmentBuild())
        page.AddLabelValue(IDS_REPORT_SOURCE_REVISION, library.GetStringValue("Source Revision"));
    page.AddLine("");

    page.AddLine(library.GetStringValue("LegalCopyright"));
}
