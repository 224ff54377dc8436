// Whether what the DLL allocates for a call or a sheet is given back.
#include "benches.h"

#include "common/ui_session.h"
#include "figures.h"

#include <vector>

namespace {

constexpr int kCapabilityCalls = 10'000;
constexpr int kSheetsOpened = 100;
// Over 9,999 further calls this allows about 6.5 bytes a call, so that losing even 8 bytes in each
// would miss it. Over 99 further sheets it allows about 660 bytes a sheet.
constexpr long long kMostGrowth = 64 * 1024;

void OpenAndCancelSheet(const std::wstring& printer)
{
    UiSession ui([&] { LoadedDriver::ShowPreferences(printer); });
    ui.WaitForDialog().Click(IDCANCEL);
    ui.Join();
}

}  // namespace

void BenchHeap(const LoadedDriver& driver, const std::wstring& printer)
{
    const UniquePrinter handle = OpenInstalledPrinter(printer);
    std::wstring name = printer;
    const auto capabilities = DRIVER_EXPORT(driver, DrvDeviceCapabilities);
    std::vector<BYTE> output(64 * 1024);
    constexpr WORD kAsked[] = {DC_MAXEXTENT, DC_BINS, DC_ENUMRESOLUTIONS, DC_PAPERS, DC_PAPERNAMES};
    // The five queries take turns, so 10,000 calls ask each of them 2,000 times.
    const auto ask = [&](int call) {
        capabilities(handle.Get(), name.data(), kAsked[call % std::size(kAsked)], output.data(), nullptr);
    };

    ask(0);
    // Only the first query has run by now; whatever the other four allocate once and keep counts
    // as growth.
    const long long afterFirstCall = HeapInUse();
    for (int call = 1; call < kCapabilityCalls; ++call)
        ask(call);
    ReportCount("heap growth from the first to the 10,000th capability call", HeapInUse() - afterFirstCall, kMostGrowth,
                "bytes");

    OpenAndCancelSheet(printer);
    // Read afresh, so that growth from the capability calls is not charged to the sheets.
    const long long afterFirstSheet = HeapInUse();
    for (int sheet = 1; sheet < kSheetsOpened; ++sheet)
        OpenAndCancelSheet(printer);
    ReportCount("heap growth from the first to the 100th sheet", HeapInUse() - afterFirstSheet, kMostGrowth, "bytes");
}
