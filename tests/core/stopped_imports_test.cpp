// A settings document that brings every kind of list at once, imported and saved through an automation handle as a
// person's application does: stopped at any registry change, refused one key at a time, and beside another process
// that imports another document into the same printer while readers ask for papers and export.
#include "core/exports_test.h"

#include "core/settings_document.h"
#include "fonts/data_font_records.h"
#include "support/registry_faults.h"
#include "support/second_process.h"

#include <cctype>
#include <cstring>
#include <map>
#include <set>

namespace {

// One kind of record of a document, by the field that names it in its block.
struct Kind {
    const char* List;
    const char* Header;
    const char* NameKey;
    uint32_t Section;
    bool KeyPerName;  // stored in a key named after it, which the registry opens under any letter case
};
constexpr Kind kKinds[] = {
    {"Stocks", "<stock>", "Name", SettingsSection::kStocks, false},
    {"Presets", "<preset>", "Name", SettingsSection::kPresets, false},
    {"DataFonts", "<font type='Bar Code'>", "Name", SettingsSection::kDataFonts, false},
    {"Aliases", "<font type='Alias'>", "AliasName", SettingsSection::kAliasFonts, true},
    {"Substitutions", "<font type='Substitution'>", "FullName", SettingsSection::kSubstitutions, true},
    {"DownloadedFonts", "<font type='Downloaded'>", "FontName", SettingsSection::kDownloadedFonts, false},
    {"OptionalFonts", "<font type='Optional'>", "FontName", SettingsSection::kOptionalFonts, true},
};

// What a stock's data says of its size, before its flags and its paper code.
struct StockSizes {
    int32_t Width, Height, MarginX1, MarginX2, MarginY1, MarginY2;
};
static_assert(sizeof(StockSizes) == 24);

struct Record {
    std::string Block;  // its lines as the export writes them
    std::string Name;
    const Kind* Of = nullptr;
    bool operator==(const Record& other) const { return Block == other.Block; }
};

std::string Upper(std::string text)
{
    for (char& letter : text)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

// The records of an export, in its order.
std::vector<Record> RecordsOf(const std::string& document)
{
    std::vector<Record> records;
    std::optional<Record> open;
    for (size_t start = 0, end; (end = document.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = document.substr(start, end - start);
        if (!open) {
            for (const Kind& kind : kKinds) {
                if (line == kind.Header)
                    open = Record{line + "\n", {}, &kind};
            }
            continue;
        }
        // An imported stock takes a free paper code, which depends on what the list held before.
        if (open->Of->Section == SettingsSection::kStocks && line.starts_with("Data=")) {
            const Bytes data = DecodePackedText(OString(line.substr(5)), sizeof(StockSizes));
            open->Block += "Sizes=" +
                           Packed(std::string_view(reinterpret_cast<const char*>(data.data()),
                                                   std::min(data.size(), sizeof(StockSizes)))) +
                           "\n";
            continue;
        }
        open->Block += line + "\n";
        if (line.starts_with(std::string(open->Of->NameKey) + "=") && open->Name.empty())
            open->Name = line.substr(std::strlen(open->Of->NameKey) + 1);
        if (line.starts_with("</")) {
            records.push_back(*open);
            open.reset();
        }
    }
    return records;
}

// What names a record in its list: the key's letter case does not count where the name is its key.
std::string IdentityOf(const Record& record)
{
    return std::string(record.Of->Header) + (record.Of->KeyPerName ? Upper(record.Name) : record.Name);
}

// Every value at and below the key, by its key's path and its name.
std::map<std::wstring, RegistryKey::Value> ValuesBelow(const RegistryKey& key, const std::wstring& path = {})
{
    std::map<std::wstring, RegistryKey::Value> values;
    for (const std::wstring& name : key.ValueNames())
        values[path + L'|' + name] = key.Get(name).value();
    for (const std::wstring& subkey : key.Subkeys())
        values.merge(ValuesBelow(key / subkey, path + L'\\' + subkey));
    return values;
}

// A document of every list whose records carry `version` in a field that is not their name.
std::string DocumentOf(const std::vector<std::string>& names, int version)
{
    std::string devMode = LoadedDriver::DefaultDevMode(kLabel1.Name);
    DevModeIn(devMode)->dmCopies = static_cast<short>(version);
    const std::string presetData = Packed("DM32" + BytesOf(kCompleteDevModeSize) + devMode);
    const BlockWords code39 = {{0, 96}, {28, 20}, {34, 5 * version}, {50, 1}, {52, 1}, {72, 1}, {74, 1}};
    const std::string v = std::to_string(version);
    std::string document = "<driver version='6.6'>\n";
    for (const std::string& name : names) {
        const int32_t stock[] = {50000 + version * 1000, 30000, 1000, 2000, 0, 0, 0x4};
        document += "<stock>\nName=Stock " + name +
                    "\nData=" + Packed(std::string(reinterpret_cast<const char*>(stock), sizeof stock)) +
                    "\n</stock>\n";
        document += "<preset>\nName=Preset " + name + "\nDescription=v" + v + "\nData=" + presetData + "\n</preset>\n";
        document += "<font type='Bar Code'>\nName=Bars " + name +
                    "\nData=" + Packed(RecordOf(kLinearBarCodeKind, code39, "Bars " + name)) + "\n</font>\n";
        document += "<font type='Alias'>\nAliasName=Alias " + name + "\nPrinterFont=Font " + v + "\n</font>\n";
        document += "<font type='Substitution'>\nFontName=Sans\nFullName=Face " + name + "\nPrinterFont=Font " + v +
                    "\n</font>\n";
        document += "<font type='Downloaded'>\nFontName=Soft " + name + "\nFullName=Soft " + name + " v" + v +
                    "\nFileName=" + Upper(name.substr(0, 3)) + ".TTF\n</font>\n";
        document += "<font type='Optional'>\nFontName=Card " + name + "\nProvider=Maker v" + v + "\n</font>\n";
    }
    return document;
}

// The stored document, and the one that replaces it: a record added before the stored ones, one changed, one deleted
// from the middle, one kept as it is and one respelt in letter case only.
const std::vector<std::string> kStoredNames = {"Alpha", "Beta", "Gamma"};
const std::vector<std::string> kReplacingNames = {"Aardvark", "Alpha", "GAMMA"};

// Each kind of list in turn, imported from a document of every list.
class ImportsOfEveryList : public ExportsTest, public testing::WithParamInterface<Kind> {
protected:
    // Stores the list of the document alone. A reset of the stocks brings the model's back.
    void Replace(const std::filesystem::path& document) const
    {
        {
            const Automation handle(m_driver, m_name);
            if (GetParam().Section != SettingsSection::kStocks)
                handle.Reset(GetParam().Section);
            handle.Save();
        }
        Import(document);
    }

    // Imports the document and saves, through a handle of its own, as an application does: the list keeps what the
    // document lacks, and takes its records in place of their namesakes.
    void Import(const std::filesystem::path& document) const
    {
        const Automation handle(m_driver, m_name);
        handle.Import(document, GetParam().Section);
        handle.Save();
    }

    [[nodiscard]] std::vector<Record> Loaded() const { return RecordsOf(Exported(GetParam().Section)); }

    // What the registry holds of the printer's lists and of the machine's stocks.
    [[nodiscard]] std::map<std::wstring, RegistryKey::Value> Stored() const
    {
        std::map<std::wstring, RegistryKey::Value> values = ValuesBelow(Data());
        for (auto& [place, value] : ValuesBelow(RegistryKey::Machine(), L"MACHINE"))
            values[place] = value;
        return values;
    }
};

// The places whose values differ.
std::vector<std::string> Differences(const std::map<std::wstring, RegistryKey::Value>& left,
                                     const std::map<std::wstring, RegistryKey::Value>& right)
{
    std::vector<std::string> places;
    for (const auto& [place, value] : left) {
        if (!right.contains(place) || right.at(place) != value)
            places.push_back(ToUtf8(place));
    }
    for (const auto& [place, value] : right) {
        if (!left.contains(place))
            places.push_back(ToUtf8(place) + " (missing)");
    }
    return places;
}

// Each record that loads is one of either document, whole; none appears twice; every record that both documents
// hold loads; and the next import stores exactly what a save of it without a stop stores.
TEST_P(ImportsOfEveryList, StoppedAtAnyChangeLeaveEachRecordWholeAndTheNextImportStoresTheFreshForm)
{
    // The first save of a list after the installation may store more than a later one does.
    const std::filesystem::path stored = FileWith(DocumentOf(kStoredNames, 1), "stored.sds");
    const std::filesystem::path replacing = FileWith(DocumentOf(kReplacingNames, 2), "replacing.sds");
    Replace(replacing);
    Replace(stored);
    const std::vector<Record> before = Loaded();
    const auto storedBefore = Stored();
    Import(replacing);
    const std::vector<Record> after = Loaded();
    const auto storedAfter = Stored();
    ASSERT_NE(before.size(), 0u);

    std::set<std::string> blocks, identitiesBefore, identitiesAfter;
    for (const Record& record : before) {
        blocks.insert(record.Block);
        identitiesBefore.insert(IdentityOf(record));
    }
    for (const Record& record : after) {
        blocks.insert(record.Block);
        identitiesAfter.insert(IdentityOf(record));
    }

    ForEachChangePoint(200, [&](int change) {
        Replace(stored);
        if (GetParam().Section != SettingsSection::kStocks) {
            EXPECT_EQ(Differences(Stored(), storedBefore), std::vector<std::string>{});
        }
        std::shared_ptr<RegistryFault> fault = StopChangesAt(change, m_driver.Module());
        Import(replacing);
        const bool met = fault->Met();
        fault.reset();

        SCOPED_TRACE(testing::Message() << "stopped at change " << change);
        std::set<std::string> loaded;
        for (const Record& record : Loaded()) {
            EXPECT_TRUE(blocks.contains(record.Block)) << "mixed or foreign:\n" << record.Block;
            EXPECT_TRUE(loaded.insert(IdentityOf(record)).second) << "twice: " << record.Name;
        }
        for (const std::string& identity : identitiesBefore)
            EXPECT_TRUE(!identitiesAfter.contains(identity) || loaded.contains(identity)) << "lost: " << identity;
        Import(replacing);
        if (GetParam().Section == SettingsSection::kStocks) {
            EXPECT_EQ(Loaded(), after);
        } else {
            EXPECT_EQ(Differences(Stored(), storedAfter), std::vector<std::string>{});
        }
        return met;
    });
}

INSTANTIATE_TEST_SUITE_P(, ImportsOfEveryList, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<Kind>& kind) { return std::string(kind.param.List); });

}  // namespace
namespace {

constexpr uint32_t kEveryList = SettingsSection::kStocks | SettingsSection::kPresets | SettingsSection::kDataFonts |
                                SettingsSection::kAliasFonts | SettingsSection::kSubstitutions |
                                SettingsSection::kDownloadedFonts | SettingsSection::kOptionalFonts;
constexpr int kRounds = 25;

// Each list's records, as sets of blocks by the list's kind.
using ListsOfKinds = std::map<std::string, std::set<std::string>>;

ListsOfKinds ListsOf(const std::string& document)
{
    ListsOfKinds lists;
    for (const Kind& kind : kKinds)
        lists[kind.List];
    for (const Record& record : RecordsOf(document))
        lists[record.Of->List].insert(record.Block);
    return lists;
}

// Another application: the driver's library loaded as the automation library loads it, importing one document into
// the printer and saving, round after round.
SECOND_PROCESS_BODY(ImportsOfAnotherApplication, ImportTheirDocumentRoundAfterRound)
{
    const UniqueModule library(LoadLibraryW((InstalledDriverFolder() / kDriverLibrary).c_str()));
    ASSERT_TRUE(library);
    const auto open = FindExport<void*(HANDLE)>(library.Get(), "QAV_Printer_Open");
    const auto import = FindExport<void(void*, const wchar_t*, uint32_t)>(library.Get(), "QAV_Settings_Import");
    const auto save = FindExport<void(void*, uint32_t)>(library.Get(), "QAV_Settings_Save");
    const auto close = FindExport<void(void*, uint32_t)>(library.Get(), "QAV_Printer_Close");
    ASSERT_TRUE(open && import && save && close);
    for (int round = 0; round < kRounds; ++round) {
        const UniquePrinter printer = OpenInstalledPrinter(kLabel1.Name);
        void* handle = open(printer.Get());
        ASSERT_TRUE(handle);
        import(handle, argument.c_str(), kEveryList);
        save(handle, 0);
        close(handle, 0);
    }
}

using ImportsBesideImports = ExportsTest;

// Two applications import two documents of every list into one printer at once. Each list is afterwards, and at
// every export and capability query beside them, the list of one document or of the other, whole.
TEST_F(ImportsBesideImports, InTwoProcessesLeaveEachListOfOneDocumentWhole)
{
    const std::filesystem::path first = FileWith(DocumentOf(kStoredNames, 1), "first.sds");
    const std::filesystem::path second = FileWith(DocumentOf(kStoredNames, 2), "second.sds");
    ImportAndSave(ReadBytes(first), kEveryList);
    const ListsOfKinds firstLists = ListsOf(Exported(kEveryList));
    ImportAndSave(ReadBytes(second), kEveryList);
    const ListsOfKinds secondLists = ListsOf(Exported(kEveryList));
    const int papers = DeviceCapabilitiesW(m_name.c_str(), nullptr, DC_PAPERS, nullptr, nullptr);
    ASSERT_GT(papers, 0);

    const auto expectOneWholeList = [&](const char* when) {
        const ListsOfKinds lists = ListsOf(Exported(kEveryList));
        for (const Kind& kind : kKinds) {
            const std::set<std::string>& list = lists.at(kind.List);
            EXPECT_TRUE(list == firstLists.at(kind.List) || list == secondLists.at(kind.List))
                << when << ": " << kind.List << " mixes the documents or lacks records";
        }
        EXPECT_EQ(DeviceCapabilitiesW(m_name.c_str(), nullptr, DC_PAPERS, nullptr, nullptr), papers) << when;
    };
    SecondProcess other("ImportsOfAnotherApplication.ImportTheirDocumentRoundAfterRound", second.wstring());
    for (int round = 0; round < kRounds && other.IsRunning(); ++round) {
        ImportAndSave(ReadBytes(first), kEveryList);
        expectOneWholeList("beside the other");
    }
    EXPECT_EQ(other.Wait(), 0u);
    expectOneWholeList("afterwards");
}

}  // namespace
namespace {

using ImportsRefused = ExportsTest;

// An imported record takes the place of its stored namesake, whose key it is written over. When the key in which it is
// made ready is refused, the stored one stays: the save leaves it alone rather than deleting it as a key that no
// record holds. Also when the name changes only in letter case.
TEST_F(ImportsRefused, KeepTheStoredNamesakeOfARecordThatCouldNotBeWritten)
{
    const struct {
        uint32_t Section;
        const wchar_t* List;
        const char* Stored;
        const char* Imported;
    } rows[] = {
        {SettingsSection::kOptionalFonts, L"Optional Fonts",
         "<font type='Optional'>\nFontName=Card Gamma\nProvider=Maker A\n</font>\n",
         "<font type='Optional'>\nFontName=Card GAMMA\nProvider=Maker B\n</font>\n"},
        {SettingsSection::kOptionalFonts, L"Optional Fonts",
         "<font type='Optional'>\nFontName=Card Gamma\nProvider=Maker A\n</font>\n",
         "<font type='Optional'>\nFontName=Card Gamma\nProvider=Maker B\n</font>\n"},
        {SettingsSection::kAliasFonts, L"Alias Fonts",
         "<font type='Alias'>\nAliasName=Gamma\nPrinterFont=Font 1\n</font>\n",
         "<font type='Alias'>\nAliasName=Gamma\nPrinterFont=Font 2\n</font>\n"},
        {SettingsSection::kSubstitutions, L"Font Substitutions",
         "<font type='Substitution'>\nFontName=Sans\nFullName=Gamma\nPrinterFont=Font 1\n</font>\n",
         "<font type='Substitution'>\nFontName=Sans\nFullName=GAMMA\nPrinterFont=Font 2\n</font>\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Imported);
        {
            const Automation handle(m_driver, m_name);
            handle.Reset(row.Section);
            handle.Save();
        }
        ImportAndSave(row.Stored, row.Section);
        const std::string stored = Exported(row.Section);
        ImportAndSave(row.Imported, row.Section);
        const std::string imported = Exported(row.Section);
        ImportAndSave(row.Stored, row.Section);
        ASSERT_EQ(Exported(row.Section), stored);
        {
            const auto fault =
                RefuseChangesOfKey(L"HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\Print\\Printers\\" +
                                       m_name + L"\\PrinterDriverData\\" + row.List + L"\\~1",
                                   kAnyChange, m_driver.Module());
            ImportAndSave(row.Imported, row.Section);
            EXPECT_TRUE(fault->Met());
        }
        EXPECT_EQ(Exported(row.Section), stored);
        ImportAndSave(row.Imported, row.Section);
        EXPECT_EQ(Exported(row.Section), imported);
    }
}

}  // namespace
