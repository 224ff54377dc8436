#include "settings/driver_settings.h"

#include "common/text.h"
#include "support/printer_test.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

namespace {

class OptionsTextTest : public PrinterTest {
protected:
    bool Import(const PrinterRegistry& printer)
    {
        OFile file(m_path.wstring(), OFile::kRead);
        file.Seek(0, FILE_END);
        return DriverSettings(printer).ReadOptionsText(file, "KEVO2", "nor");
    }

    bool Import(const std::string& text)
    {
        WriteBytes(m_path, text);
        return Import(m_printer);
    }

    bool Export()
    {
        OFile file(m_path.wstring(), OFile::kWrite | OFile::kCreate);
        return DriverSettings(m_printer).WriteOptionsText(file, "KEVO2");
    }

    const PrinterRegistry m_printer{Install(kLabel1)};
    const RegistryKey m_data = RegistryKey::PrinterData(kLabel1.Name);
    const RegistryKey m_settings = m_data / L"Settings";
    const std::filesystem::path m_path = ScratchFolder() / "options.sds";
};

TEST_F(OptionsTextTest, WritesTheSettingsKeyWithoutItsLocation)
{
    m_settings.SetText(L"Function Character", L"~");
    (m_settings / L"Status").SetNumber(L"Send Timeout", 45000);
    (m_data / L"Presets").SetNumber(L"Count", 1);

    ASSERT_TRUE(Export());
    EXPECT_EQ(ReadBytes(m_path), "<options model='KEVO2'>\r\n"
                                 "[DATA:\\Settings]\r\n"
                                 "\"Function Character\"=\"~\"\r\n"
                                 "[DATA:\\Settings\\Status]\r\n"
                                 "\"Send Timeout\"=dword:0000afc8\r\n"
                                 "</options>\r\n"
                                 "\r\n");
}

TEST_F(OptionsTextTest, ExportedOptionsReplaceThoseOfAnotherPrinter)
{
    const std::string wrapped(60, '\xAB');
    (m_settings / L"Status").SetBinary(L"Block", wrapped);
    ASSERT_TRUE(Export());

    const std::pair<PrinterSetup, RegistryKey> targets[] = {
        {{L"A/B", kLabel1.Driver, L"COM2:"}, RegistryKey::PrinterData(L"A/B")},
        {{L"Shared", kLabel1.Driver, LR"(\\host\queue)"},
         RegistryKey::User() / LR"(@host\PRINT:\Printers\Shared\PrinterDriverData)"},
    };
    for (const auto& [setup, data] : targets) {
        const PrinterRegistry target(Install(setup));
        (data / L"Settings").SetNumber(L"Old", 1);
        EXPECT_TRUE(Import(target));
        EXPECT_EQ((data / L"Settings\\Status").Binary(L"Block"), wrapped);
        EXPECT_FALSE((data / L"Settings").Get(L"Old"));
    }
}

TEST_F(OptionsTextTest, ImportsOnlyCompleteSectionsMeantForThisPrinter)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"<options model='KEVO1'>", "</options>", false},
        {"<options model='KEVO1' driver='nor'>", "</options>", false},
        {"<OPTIONS model='KEVO2'>", "</options>", false},
        {"<options model='KEVO2'>", "", false},
        {"<options model='KEVO2'>", "</OPTIONS>", false},
        {"<options model='KEVO1;kevo*'>", "</options>", true},
        {"<options model='' driver='nor'>", "</options>", true},
        {"\t<options>  ", "  </options>\t", true},
    };
    for (const auto& [opening, closing, imported] : cases) {
        m_settings.Delete();
        const std::string text = std::string(opening) + "\r\n [DATA:\\Settings]\r\n\r\n \"A\"=\"1\" \r\n" + closing;
        EXPECT_EQ(Import(text), imported) << text;
        EXPECT_EQ(m_settings.Text(L"A").has_value(), imported) << text;
    }
}

TEST_F(OptionsTextTest, SectionsAreAppliedInFileOrder)
{
    EXPECT_TRUE(Import(R"(<options model='KEVO2'>
[DATA:\Settings\First]
"A"="1"
[DATA:\Settings\Both]
"A"="1"
"B"="1"
</options>
<options model='KEVO2'>
[DATA:\Settings\Both]
"A"="2"
</options>
<options model='KEVO1'>
[DATA:\Settings\Both]
"A"="3"
</options>
)"));
    EXPECT_EQ((m_settings / L"First").Text(L"A"), L"1");
    EXPECT_EQ((m_settings / L"Both").Text(L"A"), L"2");
    EXPECT_FALSE((m_settings / L"Both").Get(L"B"));
}

TEST_F(OptionsTextTest, AFileCannotReachKeysOutsideTheSettings)
{
    const RegistryKey outside = RegistryKey::User() / L"Outside";
    for (const RegistryKey& key : {outside, m_data / L"Security", m_settings / L"Old"})
        key.SetText(L"A", L"kept");

    EXPECT_TRUE(Import(R"(<options>
[HKEY_CURRENT_USER\SOFTWARE\Corvane\Drivers\Outside]
"A"="changed"
[-HKEY_CURRENT_USER\SOFTWARE\Corvane\Drivers\Outside]
[-DATA:\Security]
[DATA:]
[DATA:\SettingsX]
"A"="changed"
[-DATA:\Settings\Old]
[data:\SETTINGS\New]
"A"="new"
</options>
)"));
    EXPECT_EQ(outside.Text(L"A"), L"kept");
    EXPECT_EQ((m_data / L"Security").Text(L"A"), L"kept");
    EXPECT_FALSE((m_data / L"SettingsX").Exists());
    EXPECT_FALSE((m_settings / L"Old").Exists());
    EXPECT_EQ((m_settings / L"New").Text(L"A"), L"new");
}

TEST_F(OptionsTextTest, WritingFailsOnAClosedOrReadOnlyFile)
{
    const DriverSettings settings(m_printer);
    OFile closed;
    EXPECT_FALSE(settings.WriteOptionsText(closed, "KEVO2"));

    WriteBytes(m_path, "");
    OFile readOnly(m_path.wstring(), OFile::kRead);
    EXPECT_FALSE(settings.WriteOptionsText(readOnly, "KEVO2"));
}

}  // namespace
