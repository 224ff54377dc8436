// Whether the lists of a printer's settings take time in proportion to their length.
#include "benches.h"

#include "common/text.h"
#include "driver/automation.h"
#include "figures.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kShortList = 100;
constexpr int kLongList = 1'000;
// In a round the short list takes its turn ten times for each turn of the long one, so that both are timed over as much
// work and a spell in which the machine is busier falls on both alike; each figure compares their least rounds. An
// import runs once in a turn, into an emptied list, and so does the save that stores what it brought: a second save has
// nothing new to store, and would time something else. A load and an export run once too, to keep the turns alike.
constexpr int kShortTurnsInARound = kLongList / kShortList;
// Of the rounds of one kind of list, once the fewest have run.
constexpr double kListBudgetMilliseconds = 60'000;
constexpr double kMostRatio = 12;

// The sections of a settings document, as automation callers choose them.
constexpr uint32_t kStocks = 0x001;
constexpr uint32_t kPresets = 0x002;
constexpr uint32_t kSubstitutions = 0x020;
constexpr uint32_t kDefaultPreset = 0x200;

constexpr char kDocumentStart[] = "<driver version='6.6'>\r\n\r\n";

struct ListKind {
    const char* Name;
    uint32_t Section;
    std::string (*Record)(int number, const std::string& sampleData);
};

std::string StockRecord(int number, const std::string& data)
{
    return "<stock>\r\nName=Bench stock " + std::to_string(number) + "\r\nData=" + data + "\r\n</stock>\r\n\r\n";
}

std::string PresetRecord(int number, const std::string& data)
{
    return "<preset>\r\nName=Bench preset " + std::to_string(number) + "\r\nData=" + data + "\r\n</preset>\r\n\r\n";
}

std::string FontRecord(int number, const std::string&)
{
    const std::string name = "Bench Sans " + std::to_string(number);
    return "<font type='Substitution'>\r\nFontName=" + name + "\r\nPrinterFont=Swiss 721\r\nFullName=" + name +
           "\r\nWeight=400\r\n</font>\r\n\r\n";
}

// The "Data" line of the first record that begins with `opening`.
std::string SampleData(const std::string& document, const std::string& opening)
{
    const size_t record = document.find(opening);
    const size_t data = document.find("Data=", record);
    Require(record != document.npos && data != document.npos, "the printer exported no " + opening + " record");
    return document.substr(data + 5, document.find("\r\n", data) - data - 5);
}

// One length of list: its document and the timings of its turns.
struct ListLength {
    int Length;
    fs::path Input;
    RoundTimings Import, Save, Load, Export;

    void EndRound()
    {
        for (RoundTimings* timings : {&Import, &Save, &Load, &Export})
            timings->EndRound();
    }
};

ListLength WriteList(const ListKind& kind, int length, const std::string& sampleData, const fs::path& folder)
{
    std::string document = kDocumentStart;
    for (int number = 1; number <= length; ++number)
        document += kind.Record(number, sampleData);
    const fs::path input = folder / ("list" + std::to_string(length) + ".sds");
    WriteBytes(input, document);
    return {.Length = length, .Input = input};
}

// One turn: empties the stored list, then times its import and each operation on what was imported.
void TimeList(const Automation& automation, const ListKind& kind, const std::string& sampleData, const fs::path& folder,
              ListLength& list)
{
    const fs::path output = folder / "exported.sds";
    automation.Reset(kind.Section);
    automation.Save();
    list.Import.AddMilliseconds([&] { automation.Import(list.Input, kind.Section); });
    list.Save.AddMilliseconds([&] { automation.Save(); });
    list.Load.AddMilliseconds([&] { automation.Load(); });
    list.Export.AddMilliseconds([&] { automation.Export(output, kind.Section); });
    Require(ReadBytes(output).find(kind.Record(list.Length, sampleData).substr(0, 20)) != std::string::npos,
            std::string("the exported document lacks the ") + kind.Name);
}

}  // namespace

void BenchSettingsLists(const LoadedDriver& driver, const std::wstring& printer)
{
    const fs::path folder = fs::temp_directory_path() / "cvnorui-bench";
    fs::create_directories(folder);
    const Automation automation(driver, printer);
    automation.Export(folder / "sample.sds", kStocks | kDefaultPreset);
    const std::string sample = ReadBytes(folder / "sample.sds");

    const ListKind kinds[] = {
        {"stocks", kStocks, StockRecord},
        {"presets", kPresets, PresetRecord},
        {"fonts", kSubstitutions, FontRecord},
    };
    for (const ListKind& kind : kinds) {
        const std::string data = kind.Section == kStocks    ? SampleData(sample, "<stock>")
                                 : kind.Section == kPresets ? SampleData(sample, "<preset")
                                                            : "";
        ListLength shortList = WriteList(kind, kShortList, data, folder);
        ListLength longList = WriteList(kind, kLongList, data, folder);
        const auto round = [&] {
            TakeRoundTurns(
                kShortTurnsInARound, [&] { TimeList(automation, kind, data, folder, shortList); },
                [&] { TimeList(automation, kind, data, folder, longList); });
            shortList.EndRound();
            longList.EndRound();
        };
        const auto ratios = [&] {
            std::vector<double> ratios;
            for (const auto side : {&ListLength::Import, &ListLength::Save, &ListLength::Load, &ListLength::Export})
                ratios.push_back((longList.*side).Least() / (shortList.*side).Least());
            return ratios;
        };
        TakeRoundsUntilSettled(round, ratios, kListBudgetMilliseconds);
        automation.Reset(kind.Section);
        automation.Save();
        const auto report = [&](const char* operation, const RoundTimings& longTimes, const RoundTimings& shortTimes) {
            ReportRatio(std::string(operation) + " 1,000 " + kind.Name + " (100 as baseline)", longTimes.Least(),
                        shortTimes.Least(), kMostRatio);
        };
        report("import of", longList.Import, shortList.Import);
        report("save, after their import, of", longList.Save, shortList.Save);
        report("load of", longList.Load, shortList.Load);
        report("export of", longList.Export, shortList.Export);
    }
    fs::remove_all(folder);
}
