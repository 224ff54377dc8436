// The program behind ./run bench: bench PACKAGE_FOLDER PRINTER
// It installs the sample printers as the host does and prints every figure beside its baseline. It times; it tests
// nothing, and it ends with success whatever the figures are.
#include "benches.h"
#include "driver/sample_content.h"

#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <span>

namespace {

int RunBench(std::span<wchar_t*> arguments)
{
    if (arguments.size() != 2)
        throw std::runtime_error("usage: bench PACKAGE_FOLDER PRINTER");
    CopyDriverPackage(arguments[0]);
    LoadedDriver driver;
    InstallSamplePrinters(driver);
    const std::wstring printer = arguments[1];
    const UniquePrinter mustExist = OpenInstalledPrinter(printer);

    BenchLargeDocument(driver, printer);  // first, while the peak of memory is still the import's own
    BenchQueries(driver, printer);
    BenchSheet(printer);
    BenchSettingsLists(driver, printer);
    BenchText();
    BenchHeap(driver, printer);
    return EXIT_SUCCESS;
}

}  // namespace

int wmain(int count, wchar_t** arguments)
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    try {
        return RunBench(std::span(arguments, count).subspan(1));
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
