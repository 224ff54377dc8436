// A sample printer with its model, and settings documents in real files.
#pragma once

#include "common/import_redirection.h"
#include "fonts/charsets/encoding_table.h"
#include "model/capabilities_data.h"
#include "model/printer_model.h"
#include "model/rfid_capabilities.h"
#include "services/file.h"
#include "support/printer_test.h"
#include "support/stored_bytes.h"
#include "support/test_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Names = std::vector<std::wstring>;
using StoredValues = std::map<std::wstring, RegistryKey::Value>;

inline RegistryKey::Value Dword(int64_t number)
{
    return {REG_DWORD, Longs({number})};
}

inline RegistryKey::Value Binary(const std::string& bytes)
{
    return {REG_BINARY, bytes};
}

inline std::string Utf16(std::wstring_view text)
{
    return std::string(AsText(TextBytes(text)));
}

inline RegistryKey::Value Text(std::wstring_view text)
{
    return {REG_SZ, Utf16(text) + Words({0})};
}

inline StoredValues ValuesOf(const RegistryKey& key)
{
    StoredValues values;
    for (const std::wstring& name : key.ValueNames())
        values[name] = *key.Get(name);
    return values;
}

// Each line with its CR LF.
inline std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// A table that maps code 1 to the euro sign and nothing else, and its stored form.
inline CharacterTable EuroTable()
{
    CharacterTable table{0, 0x20AC};
    table.SetSize(256);
    return table;
}

inline std::string EuroTableBytes()
{
    return Padded(Words({0, 0x20AC}), 512);
}

// While the result lives, the registry stores no value.
[[nodiscard]] inline std::shared_ptr<void> RefuseRegistryWrites()
{
    return REDIRECT_IMPORT(GetModuleHandleW(nullptr), RegSetValueExW, [](auto...) { return ERROR_ACCESS_DENIED; });
}

// "Label 1": model "Norvik KEVO2" of family "nor", at 203 dpi.
class FontFixture : public PrinterTest {
protected:
    const PrinterModel& Model()
    {
        if (!m_model)
            m_model = PrinterModel::Create(PrinterInfo(OString(Install(kLabel1))));
        return *m_model;
    }

    // The model's own records, for a test to set the bits that it is about.
    BarCodeCapabilities& CapabilitiesOf(int symbology)
    {
        return const_cast<CapabilitiesData&>(Model().GetCapabilitiesData()).barCodes.at(symbology);
    }
    RFIDCapabilities& RfidCapabilities() { return const_cast<RFIDCapabilities&>(Model().RfidCapabilities()); }

    RegistryKey DataKey(const std::wstring& name)
    {
        Model();
        return RegistryKey::PrinterData(kLabel1.Name) / name;
    }

    // A UTF-8 file with those contents, open for reading.
    OFile& FileOf(std::string_view contents)
    {
        m_file.Close();
        const std::filesystem::path path = ScratchFolder() / "input";
        std::ofstream(path, std::ios::binary) << contents;
        m_file.Open(path.wstring(), OFile::kRead);
        m_file.SetCodePage(kUtf8CodePage);
        return m_file;
    }

    // What a writer of the list writes; it must report `count` records.
    template <typename List>
    static std::string Exported(const List& list, int (List::*write)(OCore::OStream&) const, int count)
    {
        const std::filesystem::path path = ScratchFolder() / "output";
        OFile file(path.wstring(), OFile::kWrite | OFile::kCreate);
        file.SetCodePage(kUtf8CodePage);
        EXPECT_EQ((list.*write)(file), count);
        file.Close();
        std::ifstream written(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(written), {}};
    }

private:
    std::unique_ptr<PrinterModel> m_model;
    OFile m_file;
};
