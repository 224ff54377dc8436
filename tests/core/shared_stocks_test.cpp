// The machine's stocks, which every printer of the driver shares: one printer's initialisation saves them while
// applications ask another printer for its papers.
#include "core/exports_test.h"

#include "core/settings_document.h"

#include <atomic>
#include <thread>

namespace {

constexpr int kInitialisations = 15;

using SharedStocks = DriverTest;

TEST_F(SharedStocks, AnotherPrintersInitialisationHidesNoPaperFromQueries)
{
    m_driver.AddPrinter(kLabel1);
    m_driver.AddPrinter(kLabelWithoutBidi);
    const auto papersOf = [](const PrinterSetup& printer) {
        return DeviceCapabilitiesW(printer.Name.c_str(), nullptr, DC_PAPERS, nullptr, nullptr);
    };
    // The user's own stock, and all of the defaults document but the one that is too wide.
    ASSERT_EQ(papersOf(kLabel1), 8);

    std::atomic<bool> initialising = true;
    std::thread initialiser([&] {
        std::wstring name = kLabelWithoutBidi.Name;
        for (int round = 0; round < kInitialisations; ++round)
            EXPECT_TRUE(DRIVER_EXPORT(m_driver, DrvPrinterEvent)(name.data(), PRINTER_EVENT_INITIALIZE,
                                                                 PRINTER_EVENT_FLAG_NO_UI, 0));
        initialising = false;
    });
    // A document of the stocks, exported through a handle opened meanwhile, holds every stock of the defaults but the
    // user's own, the one too wide included.
    const std::filesystem::path document = ScratchFolder() / "stocks.sds";
    const auto exportedStocks = [&] {
        Automation(m_driver, kLabel1.Name).Export(document, SettingsSection::kStocks);
        const std::string text = ReadBytes(document);
        int stocks = 0;
        for (size_t found = text.find("<stock>"); found != std::string::npos; found = text.find("<stock>", found + 1))
            ++stocks;
        return stocks;
    };
    int queries = 0;
    while (initialising) {
        EXPECT_EQ(papersOf(kLabel1), 8);
        EXPECT_EQ(papersOf(kLabelWithoutBidi), 8);
        EXPECT_EQ(exportedStocks(), 8);
        ++queries;
    }
    initialiser.join();
    EXPECT_GT(queries, 0);
}

}  // namespace
