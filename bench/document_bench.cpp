// Whether importing a settings document takes time in proportion to its lines, and memory in proportion to its size,
// even where each of its values announces far more than its use can hold.
#include "benches.h"

#include "common/text.h"
#include "driver/automation.h"
#include "figures.h"
#include "foundation/codecs.h"

#include <psapi.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kShortGroups = 100;
constexpr int kLongGroups = 1'000;
// In a round the short document is imported ten times for each import of the long one, so that both are timed over as
// much work; the figure compares their least rounds.
constexpr int kShortImportsInARound = kLongGroups / kShortGroups;
// Of the rounds, once the fewest have run.
constexpr double kDocumentBudgetMilliseconds = 60'000;
constexpr double kMostDocumentRatio = 12;
constexpr long long kBytesPerMegabyte = 1024 * 1024;
// The import may hold the document a few times over, and the lists that it fills; never what the values announce.
constexpr long long kMostPeakPerDocumentByte = 8;

constexpr char kDocumentRoot[] = "<driver version='6.6'>\r\n\r\n";

// A few kilobytes of text that announce four megabytes, more than any device mode, stock or font record holds.
std::string OversizedValue()
{
    const OString packed = EncodePackedText(Bytes(4 * kBytesPerMegabyte));
    return std::string(packed.NarrowView());
}

constexpr uint32_t kNetworkSection = 0x400;

// The printer's own network block with numbers out of range, so that the monitor keeps its port.
std::string OutOfRangeNetworkBlock(const std::string& exported)
{
    const size_t start = exported.find("<network>");
    const size_t end = exported.find("</network>", start);
    Require(start != exported.npos && end != exported.npos, "the printer exported no network block");
    std::string block = exported.substr(start, end + std::strlen("</network>\r\n\r\n") - start);
    block = std::regex_replace(block, std::regex("\"Connection Retries\"=dword:[0-9a-f]+"),
                               "\"Connection Retries\"=dword:7fffffff");
    return std::regex_replace(block, std::regex("\"Connection Timeout\"=dword:[0-9a-f]+"),
                              "\"Connection Timeout\"=dword:ffffffff");
}

// One of each kind of record, some carrying the oversized value, and the network block.
std::string Group(int number, const std::string& oversized, const std::string& network)
{
    const std::string name = std::to_string(number);
    return "<stock>\r\nName=Bench stock " + name + "\r\nData=" + oversized + "\r\n</stock>\r\n\r\n" +
           "<preset>\r\nName=Bench preset " + name + "\r\nDescription=A preset\r\nData=" + oversized +
           "\r\n</preset>\r\n\r\n" + "<preset default='true'>\r\nData=" + oversized + "\r\n</preset>\r\n\r\n" +
           "<font type='Substitution'>\r\nFontName=Bench Sans " + name +
           "\r\nPrinterFont=Swiss 721\r\nWeight=400\r\n</font>\r\n\r\n" +
           "<font type='Downloaded'>\r\nFontName=Bench " + name + "\r\nTextMetric=" + oversized +
           "\r\nType=Bitmap\r\nEncodingTable=" + oversized + "\r\n</font>\r\n\r\n" + network;
}

// Group by group, so that the bench's own peak of memory stays far below the import's.
fs::path WriteDocument(const fs::path& folder, int groups, const std::string& oversized, const std::string& network)
{
    const fs::path file = folder / ("document" + std::to_string(groups) + ".sds");
    std::ofstream document(file, std::ios::binary);
    document << kDocumentRoot;
    for (int number = 1; number <= groups; ++number)
        document << Group(number, oversized, network);
    Require(document.flush().good(), "the document could not be written");
    return file;
}

// The working set, and not private memory: Wine keeps no peak of private memory, only its current figure.
PROCESS_MEMORY_COUNTERS MemoryCounters()
{
    PROCESS_MEMORY_COUNTERS counters{.cb = sizeof(PROCESS_MEMORY_COUNTERS)};
    Require(GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters), "the memory counters");
    return counters;
}

}  // namespace

void BenchLargeDocument(const LoadedDriver& driver, const std::wstring& printer)
{
    const fs::path folder = fs::temp_directory_path() / "cvnorui-bench-document";
    fs::create_directories(folder);
    const Automation automation(driver, printer);
    // The network settings are put back at the end, or later figures would wait for an absent monitor for ages.
    const fs::path network = folder / "network.sds";
    automation.Export(network, kNetworkSection);
    const std::string block = OutOfRangeNetworkBlock(ReadBytes(network));
    const std::string oversized = OversizedValue();
    const fs::path shortDocument = WriteDocument(folder, kShortGroups, oversized, block);
    const fs::path longDocument = WriteDocument(folder, kLongGroups, oversized, block);

    // A reset gives the monitor its usual port, and a document that brings back its own port restarts it. Sent to a
    // port where nothing listens yet, that restart costs every attempt that the document's retries allow, ten thousand
    // when held to the page's range: the network settings are put back first so that the timed import finds its port
    // unchanged.
    const auto prepare = [&] {
        automation.Reset();
        automation.Save();
        automation.Import(network, kNetworkSection);
    };
    const auto timeImport = [&](const fs::path& document) {
        prepare();
        const double start = NowMilliseconds();
        automation.Import(document);
        return NowMilliseconds() - start;
    };
    // The first import of the long document, before the lists and caches are warm. The process's peak so far, less
    // what it holds before the import, bounds the import's own peak from above.
    prepare();
    const long long before = static_cast<long long>(MemoryCounters().WorkingSetSize);
    automation.Import(longDocument);
    const long long peakGrowth = static_cast<long long>(MemoryCounters().PeakWorkingSetSize) - before;

    RoundTimings shortTimes, longTimes;
    const auto round = [&] {
        TakeRoundTurns(
            kShortImportsInARound, [&] { shortTimes.Add(timeImport(shortDocument)); },
            [&] { longTimes.Add(timeImport(longDocument)); });
        shortTimes.EndRound();
        longTimes.EndRound();
    };
    TakeRoundsUntilSettled(
        round, [&] { return std::vector{longTimes.Least() / shortTimes.Least()}; }, kDocumentBudgetMilliseconds);
    prepare();

    ReportRatio("import of a document of 1,000 groups of records (100 as baseline)", longTimes.Least(),
                shortTimes.Least(), kMostDocumentRatio);
    const auto documentSize = static_cast<long long>(fs::file_size(longDocument));
    ReportCount("peak memory added by the first import of 1,000 groups", std::max(peakGrowth, 0LL) / kBytesPerMegabyte,
                kMostPeakPerDocumentByte * documentSize / kBytesPerMegabyte, "MB");
    fs::remove_all(folder);
}
