// The sections of the driver information report. Each appends its lines to the page's last panel and leaves out
// whatever it cannot find out.
#pragma once

class ppVersion;

void ReportDriverVersion(ppVersion& page);
void ReportSystem(ppVersion& page);
// Waits for the port monitor and for name look-ups.
void ReportNetworkMonitor(ppVersion& page);
void ReportInstalledPrograms(ppVersion& page);
void ReportComponentVersions(ppVersion& page);
void ReportPorts(ppVersion& page);
void ReportInstalledPrinters(ppVersion& page);
void ReportModelCapabilities(ppVersion& page);
void ReportModelManufacturer(ppVersion& page);
void ReportStocks(ppVersion& page);
void ReportBarcodeCapabilities(ppVersion& page);
