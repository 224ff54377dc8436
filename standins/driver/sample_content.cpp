/*
 * Gives newly added printers a fixed set of files and cached objects. InstallSamplePrinters adds
 * the sample printers that the spooler lacks and hands each one to StoreSampleContent, which puts
 * the files in the driver's printer room and the object list in ObjectCache.
 */
#include "driver/sample_content.h"

namespace {

struct SampleFile {
    char Drive;
    const char* Name;
};

constexpr SampleFile kSampleFiles[] = {
    {'R', "FRAGILE.BMP"}, {'F', "LOGO.PCX"},    {'F', "SHIPPING.BAS"},
    {'F', "PRICE24.VF1"}, {'F', "ADDRESS.TTF"}, {'E', "PRODUCTS.DAT"},
};

constexpr uint32_t kInMemory = 1;

// Id, kind, locked, number, location, size, age, uses, name.
const std::vector<CachedObject> kSampleObjects = {
    {0x3F1A90C2, CachedObject::kGraphic, true, 950, kInMemory, 18432, 0, 412, "G950.PCX"},
    {0x77B04E15, CachedObject::kGraphic, false, 951, kInMemory, 2790, 3, 37, "G951.PCX"},
    {0x0C52D7A8, CachedObject::kGraphic, false, 952, kInMemory, 123624, 9, 2, "G952.PCX"},
    {0x9E6613FB, CachedObject::kFormat, false, 900, kInMemory, 1184, 0, 408, "F900.BAS"},
    {0xD2481B67, CachedObject::kFormat, false, 901, kInMemory, 642, 5, 21, "F901.BAS"},
};

}  // namespace

void StoreSampleContent(LoadedDriver& driver, const std::wstring& printer)
{
    // Nothing ever reads a printer's file back, so its name will do as its content.
    for (const auto& [drive, name] : kSampleFiles)
        driver.Printers[printer].StoreFile(drive, name, name);
    ObjectCache::SetObjects(printer, kSampleObjects);
}

void InstallSamplePrinters(LoadedDriver& driver)
{
    for (const PrinterSetup& printer : kSamplePrinters) {
        // The skip covers the content as well as the addition, so a printer that was installed
        // before keeps what it holds.
        if (IsPrinterInstalled(printer.Name))
            continue;
        driver.AddPrinter(printer);
        StoreSampleContent(driver, printer.Name);
    }
}
