// A sample printer with its model, and ways to make and inspect stored bytes without the code under test.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/codecs.h"
#include "model/printer_model.h"
#include "services/file.h"
#include "stock/dev_mode_buffer.h"
#include "support/deny_writes.h"
#include "support/printer_test.h"
#include "support/stored_bytes.h"
#include "support/test_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline std::string BytesOf(const DevModeBuffer& devMode)
{
    return std::string(AsText(devMode.GetBytes()));
}

inline void Poke(const DevModeBuffer& devMode, size_t offset, std::string_view bytes)
{
    bytes.copy(reinterpret_cast<char*>(devMode.Get()) + offset, bytes.size());
}

template <typename List>
std::vector<std::wstring> NamesOf(const List& list)
{
    std::vector<std::wstring> names;
    for (const auto& node : list)
        names.emplace_back(node.GetName().WideView());
    return names;
}

using Names = std::vector<std::wstring>;

// A stored list whose record `From` is renamed `To` and moves to another number, as the names sort anew.
struct RenameAndMove {
    const char* About;
    std::vector<const char*> Stored;
    std::vector<const char*> Deleted;
    const char* From;
    const char* To;
    std::vector<const char*> Added;
};

// The stored entries, each read on its own, as its name and the number that marks which record it is.
using MarkedEntries = std::set<std::pair<std::wstring, int>>;

// Every stored record that the change keeps is among the entries, as it was (its mark) or, for the renamed one, as it
// is now (its new name, and its mark raised by `edited`).
inline void ExpectEveryKeptRecord(const RenameAndMove& change, const MarkedEntries& entries,
                                  const std::function<int(size_t stored)>& markOf, int edited)
{
    const auto holds = [&entries](const char* name, int mark) {
        return entries.contains({std::wstring(OString(name).WideView()), mark});
    };
    for (size_t stored = 0; stored < change.Stored.size(); ++stored) {
        const char* name = change.Stored[stored];
        if (std::ranges::find(change.Deleted, name) != change.Deleted.end())
            continue;
        const bool renamedNow = name == std::string_view(change.From) && holds(change.To, markOf(stored) + edited);
        EXPECT_TRUE(holds(name, markOf(stored)) || renamedNow) << name;
    }
}

// Every entry is a stored record as it was (its mark), the renamed one as it is now, or an added one (`addedMark`): no
// entry mixes two records.
inline void ExpectNoMixedRecord(const RenameAndMove& change, const MarkedEntries& entries,
                                const std::function<int(size_t stored)>& markOf, int edited, int addedMark)
{
    MarkedEntries known;
    const auto wide = [](const char* name) { return std::wstring(OString(name).WideView()); };
    for (size_t stored = 0; stored < change.Stored.size(); ++stored) {
        known.emplace(wide(change.Stored[stored]), markOf(stored));
        if (change.Stored[stored] == std::string_view(change.From))
            known.emplace(wide(change.To), markOf(stored) + edited);
    }
    for (const char* name : change.Added)
        known.emplace(wide(name), addedMark);
    for (const auto& entry : entries)
        EXPECT_TRUE(known.contains(entry)) << OString(entry.first.c_str()) << " " << entry.second;
}

inline const RenameAndMove kRenamesAndMoves[] = {
    {"renamed in place", {"A", "B", "C"}, {}, "B", "Bb", {}},
    {"renamed past the two after it, a ring of three", {"A", "B", "C"}, {}, "A", "Z", {}},
    {"renamed past the next one", {"A", "B", "C"}, {}, "B", "Z", {}},
    {"renamed after an earlier one was deleted", {"A", "B", "C", "D"}, {"A"}, "B", "Z", {}},
    {"renamed after one was added before it", {"B", "C"}, {}, "C", "D", {"A"}},
};

class StockFixture : public PrinterTest {
protected:
    // Change the model data before the first call.
    const PrinterModel& Open(const PrinterSetup& printer)
    {
        return *m_models.emplace_back(PrinterModel::Create(PrinterInfo(OString(Install(printer)))));
    }

    static DevModeBuffer DefaultsOf(const PrinterModel& model)
    {
        DevModeBuffer devMode;
        devMode.CreateDefault(model);
        return devMode;
    }

    static RegistryKey SettingsKey(const PrinterSetup& printer)
    {
        return RegistryKey::PrinterData(printer.Name) / L"Settings";
    }

    // A UTF-8 file with those contents, open for reading.
    OFile& FileOf(std::string_view contents, const std::filesystem::path& name = "input")
    {
        m_file.Close();
        const std::filesystem::path path = ScratchFolder() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << contents;
        m_file.Open(path.wstring(), OFile::kRead);
        m_file.SetCodePage(kUtf8CodePage);
        return m_file;
    }

    // What the list's WriteText writes; it must report `count` records.
    static std::string TextOf(const auto& list, int count)
    {
        const std::filesystem::path path = ScratchFolder() / "output";
        OFile file(path.wstring(), OFile::kWrite | OFile::kCreate);
        file.SetCodePage(kUtf8CodePage);
        EXPECT_EQ(list.WriteText(file), count);
        file.Close();
        std::ifstream written(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(written), {}};
    }

private:
    std::vector<std::unique_ptr<PrinterModel>> m_models;
    OFile m_file;
};
