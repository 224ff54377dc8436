// The fixture for tests that read model data from archives made of their own texts.
#pragma once

#include "model/printer_model_data.h"
#include "support/printer_test.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

class ModelDataTest : public PrinterTest {
protected:
    // Installs "Label 1" as a model of which nothing is known but the given entries. Its Model table names a section
    // "A" of every group.
    void InstallModel(ArchiveEntries entries, const ArchiveEntries& baseEntries = {{"OEM.d", "[CV]"}})
    {
        entries["Driver.d"].insert(0, "[Norvik KEVO2]\nManufacturer=Manufacturer:A\nModel=Model:A\n");
        entries["Manufacturer.d"].insert(0, "[A]\nCompanyName=Acme\nFonts.Prefix=Abc\n");
        entries["Model.d"].insert(0, "[A]\nBarCode=BarCode:A\nDrawing=Drawing:A\nFeatures=Features:A\nFont=Font:A\n"
                                     "Method=Method:A\nRFID=RFID:A\n~CustomData=~CustomData:A\n");
        WriteArchive("base", baseEntries);
        WriteArchive("nor", entries);
        Install(kLabel1);
    }

    // Installs a model that has one table of the group for each case; OpenCase picks among them. A case has the key
    // lines of its table in `Keys`.
    template <typename Cases>
    void InstallCases(const std::string& group, const Cases& cases)
    {
        std::string text;
        for (const auto& each : cases)
            text += "[" + SectionOf(each.Keys) + "]\n" + each.Keys + "\n";
        InstallModel({{group + ".d", text}});
        Settings().SetFlag(L"Cache Model Data", false);
        m_caseGroup.assign(group.begin(), group.end());
    }

    std::unique_ptr<PrinterModelData> OpenCase(const std::string& keys) const
    {
        const std::string section = SectionOf(keys);
        (Settings() / L"Table").SetText(m_caseGroup, {section.begin(), section.end()});
        return Open();
    }

    static std::unique_ptr<PrinterModelData> Open(const PrinterSetup& printer = kLabel1, const char* edition = "cv")
    {
        auto data = std::make_unique<PrinterModelData>();
        data->Attach(printer.Name, printer.Driver, "nor", edition);
        data->Load();
        return data;
    }

    static RegistryKey Settings() { return RegistryKey::PrinterData(kLabel1.Name) / L"Settings"; }

    // Part of a record as little-endian words, so that a test states the layout and not the struct's field names.
    template <typename Word = uint16_t, typename Record>
    static std::vector<Word> WordsAt(const Record& record, size_t offset, size_t count)
    {
        std::vector<Word> words(count);
        std::memcpy(words.data(), AsBytes(record).subspan(offset, count * sizeof(Word)).data(), count * sizeof(Word));
        return words;
    }

    template <typename Record>
    static std::string TextAt(const Record& record, size_t offset, size_t size)
    {
        return std::string(AsText(AsBytes(record).subspan(offset, size)));
    }

    static std::string Padded(std::string text, size_t size)
    {
        text.resize(size);
        return text;
    }

    using Words = std::vector<uint16_t>;

private:
    static std::string SectionOf(const std::string& keys) { return std::to_string(std::hash<std::string>()(keys)); }

    std::wstring m_caseGroup;
};
