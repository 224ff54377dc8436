// The exported functions that work on device modes and capabilities without a sheet.
#include "core/exports_test.h"

#include "foundation/codecs.h"

namespace {

class DeviceModeExports : public ExportsTest {
protected:
    // The last error of a failed call, else 0.
    DWORD Convert(DEVMODEW* in, DEVMODEW* out, LONG* size, DWORD mode)
    {
        return DRIVER_EXPORT(m_driver, DrvConvertDevMode)(m_name.data(), in, out, size, mode) ? 0 : GetLastError();
    }

    LONG AskWithoutSheet(DOCUMENTPROPERTYHEADER* header)
    {
        return DRIVER_EXPORT(m_driver, DrvDocumentPropertySheets)(nullptr, reinterpret_cast<LPARAM>(header));
    }

    std::string m_default = LoadedDriver::DefaultDevMode(kLabel1.Name);
    std::string m_output = std::string(kCompleteDevModeSize, '#');
};

TEST_F(DeviceModeExports, TellTheSizeOfACompleteDeviceMode)
{
    DOCUMENTPROPERTYHEADER header{};
    EXPECT_EQ(AskWithoutSheet(&header), kCompleteDevModeSize);
    EXPECT_EQ(header.cbOut, DWORD{kCompleteDevModeSize});
    EXPECT_EQ(AskWithoutSheet(nullptr), 0);
    const UniquePrinter printer = OpenInstalledPrinter(m_name);
    EXPECT_EQ(DocumentPropertiesW(nullptr, printer.Get(), m_name.data(), nullptr, nullptr, 0), kCompleteDevModeSize);

    LONG size = 0;
    EXPECT_EQ(Convert(nullptr, nullptr, &size, CDM_CONVERT), DWORD{ERROR_INSUFFICIENT_BUFFER});
    EXPECT_EQ(size, kCompleteDevModeSize);
    EXPECT_EQ(Convert(nullptr, DevModeIn(m_output), nullptr, CDM_CONVERT), DWORD{ERROR_INVALID_PARAMETER});
}

TEST_F(DeviceModeExports, TakeOnlyTheLayoutWhileSettingsAreSharedBetweenDocuments)
{
    std::string input = m_default;
    DevModeIn(input)->dmCopies = 7;
    input[220 + 164] = 'X';  // the first user command
    EXPECT_EQ(Merged(input)[220 + 164], 'X');

    Settings().SetFlag(L"Share Settings Between Documents", true);
    std::string merged = Merged(input);
    EXPECT_EQ(DevModeIn(merged)->dmCopies, 7);
    EXPECT_EQ(merged[220 + 164], '\0');
}

TEST_F(DeviceModeExports, ApplyThePresetThatIsLinkedToTheStock)
{
    std::string preset = m_default;
    preset[220 + 164] = 'P';
    const OString data = EncodePackedText(TextBytes("DM32" + BytesOf(kCompleteDevModeSize) + preset));
    ImportAndSave("<preset>\r\nName=Fast\r\nData=" + std::string(data.NarrowView()) + "\r\n</preset>\r\n");

    const std::function<void(const RegistryKey&)> link = [&](const RegistryKey& key) {
        for (const std::wstring& name : key.ValueNames()) {
            if (key.Text(name) == L"2 x 1 in Product")
                key.SetText(name.substr(0, name.rfind(L"Name")) + L"Preset", L"Fast");
        }
        for (const std::wstring& subkey : key.Subkeys())
            link(key / subkey);
    };
    link(RegistryKey::Machine() / L"Paper Sizes");

    std::string input = m_default;
    DEVMODEW& asked = *DevModeIn(input);
    asked.dmFields = DM_FORMNAME | DM_COPIES | DM_ORIENTATION;
    wcscpy(asked.dmFormName, L"2 x 1 in Product");
    asked.dmCopies = 3;
    asked.dmOrientation = DMORIENT_LANDSCAPE;

    std::string merged = Merged(input);
    EXPECT_EQ(merged[220 + 164], 'P');
    EXPECT_STREQ(DevModeIn(merged)->dmFormName, L"2 x 1 in Product");
    EXPECT_EQ(DevModeIn(merged)->dmPaperLength, 254);
    EXPECT_EQ(DevModeIn(merged)->dmCopies, 3);
    EXPECT_EQ(DevModeIn(merged)->dmOrientation, DMORIENT_LANDSCAPE);
}

TEST_F(DeviceModeExports, ConvertToAnOlderLayoutWithTheWholePrivatePart)
{
    LONG size = kCompleteDevModeSize;
    ASSERT_EQ(Convert(DevModeIn(m_default), DevModeIn(m_output), &size, CDM_CONVERT351), 0u);
    EXPECT_EQ(size, 188 + 1296);
    EXPECT_EQ(DevModeIn(m_output)->dmSpecVersion, 0x320);
    EXPECT_EQ(DevModeIn(m_output)->dmSize, 188);
    EXPECT_EQ(m_output.substr(70, 118), m_default.substr(70, 118));
    EXPECT_EQ(m_output.substr(188), m_default.substr(220) + std::string(32, '#'));

    std::string back = m_default;
    size = kCompleteDevModeSize;
    ASSERT_EQ(Convert(DevModeIn(m_output), DevModeIn(back), &size, CDM_CONVERT), 0u);
    EXPECT_EQ(back, m_default.substr(0, 188) + std::string(32, '\0') + m_default.substr(220));
}

TEST_F(DeviceModeExports, ConvertToANewerLayoutWithThePrivatePartBehindIt)
{
    std::string newer(240 + 1296 + 4, '#');
    DevModeIn(newer)->dmSize = 240;
    DevModeIn(newer)->dmSpecVersion = 0x0500;
    LONG size = LONG(newer.size());
    ASSERT_EQ(Convert(DevModeIn(m_default), DevModeIn(newer), &size, CDM_CONVERT), 0u);
    EXPECT_EQ(size, 240 + 1296);
    std::string expected = m_default.substr(0, 220) + std::string(20, '\0') + m_default.substr(220) + "####";
    DevModeIn(expected)->dmSize = 240;
    DevModeIn(expected)->dmSpecVersion = 0x0500;
    EXPECT_EQ(newer, expected);

    size = kCompleteDevModeSize - 1;
    const std::string untouched = m_output;
    EXPECT_EQ(Convert(nullptr, DevModeIn(m_output), &size, CDM_DRIVER_DEFAULT), DWORD{ERROR_INSUFFICIENT_BUFFER});
    EXPECT_EQ(size, kCompleteDevModeSize);
    EXPECT_EQ(m_output, untouched);
}

TEST_F(DeviceModeExports, LeaveTheOutputAloneWhenAConversionFails)
{
    std::string tiny = m_default;
    DevModeIn(tiny)->dmSize = 75;
    const std::string untouched = m_output;

    LONG size = 100;
    EXPECT_EQ(Convert(DevModeIn(m_default), DevModeIn(m_output), &size, CDM_CONVERT351),
              DWORD{ERROR_INSUFFICIENT_BUFFER});
    EXPECT_EQ(size, 188 + 1296);
    EXPECT_EQ(Convert(nullptr, DevModeIn(m_output), &size, CDM_CONVERT351), DWORD{ERROR_INVALID_PARAMETER});
    EXPECT_EQ(Convert(DevModeIn(tiny), DevModeIn(m_output), &size, CDM_CONVERT351), DWORD{ERROR_INVALID_PARAMETER});
    EXPECT_EQ(Convert(DevModeIn(m_default), DevModeIn(tiny), &size, CDM_CONVERT), DWORD{ERROR_INVALID_PARAMETER});
    EXPECT_EQ(Convert(nullptr, DevModeIn(m_output), &size, CDM_DRIVER_DEFAULT), DWORD{ERROR_INSUFFICIENT_BUFFER});
    SetLastError(ERROR_BUSY);  // an unknown mode sets no error
    EXPECT_EQ(Convert(DevModeIn(m_default), DevModeIn(m_output), &size, 3), DWORD{ERROR_BUSY});
    EXPECT_EQ(m_output, untouched);
}

TEST_F(DeviceModeExports, GiveTheStoredInitialDeviceModeUnlessItsSizesLie)
{
    std::string stored = m_default;
    DevModeIn(stored)->dmCopies = 9;
    Data().SetBinary(L"Initial DevMode", stored);
    LONG size = kCompleteDevModeSize;
    ASSERT_EQ(Convert(nullptr, DevModeIn(m_output), &size, CDM_DRIVER_DEFAULT), 0u);
    EXPECT_EQ(m_output, stored);

    for (const auto& [publicSize, privateSize] : {std::pair{220, 60000}, {188, 1328}, {220, 0}}) {
        DevModeIn(stored)->dmSize = publicSize;
        DevModeIn(stored)->dmDriverExtra = privateSize;
        Data().SetBinary(L"Initial DevMode", stored);
        ASSERT_EQ(Convert(nullptr, DevModeIn(m_output), &size, CDM_DRIVER_DEFAULT), 0u);
        EXPECT_EQ(DevModeIn(m_output)->dmCopies, 1);
        EXPECT_EQ(DevModeIn(m_output)->dmDriverExtra, 1296);
        EXPECT_EQ(Data().Binary(L"Initial DevMode"), m_output);
    }

    // A value longer or shorter than a complete device mode, whatever its size fields say.
    DevModeIn(stored)->dmSize = 220;
    DevModeIn(stored)->dmDriverExtra = 1296;
    for (const std::string& value : {stored + std::string(84, '\0'), stored.substr(0, 1000)}) {
        Data().SetBinary(L"Initial DevMode", value);
        ASSERT_EQ(Convert(nullptr, DevModeIn(m_output), &size, CDM_DRIVER_DEFAULT), 0u);
        EXPECT_EQ(DevModeIn(m_output)->dmCopies, 1);
        EXPECT_EQ(Data().Binary(L"Initial DevMode"), m_output);
    }
}

TEST_F(DeviceModeExports, UpgradeRestoresTheDefaultDriverSettings)
{
    const auto upgrade = DRIVER_EXPORT(m_driver, DrvUpgradePrinter);
    (Settings() / L"Status").Delete();
    DRIVER_UPGRADE_INFO_1 info{m_name.data(), nullptr};
    EXPECT_TRUE(upgrade(1, reinterpret_cast<BYTE*>(&info)));
    EXPECT_EQ((Settings() / L"Status").Number(L"Status Monitoring Mode"), 3u);

    m_name[0] = L'X';
    EXPECT_FALSE(upgrade(1, reinterpret_cast<BYTE*>(&info)));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PARAMETER});
    EXPECT_FALSE(upgrade(1, nullptr));
}

TEST_F(DeviceModeExports, AnswerCapabilitiesForThePrinterThatTheSpoolerNames)
{
    m_driver.AddPrinter(kLabel3);
    const auto ask = [](WORD capability, wchar_t* output = nullptr) {
        return DeviceCapabilitiesW(kLabel3.Name.c_str(), nullptr, capability, output, nullptr);
    };
    EXPECT_EQ(ask(DC_ENUMRESOLUTIONS), 3);
    EXPECT_EQ(ask(DC_EXTRA), 1296);
    ASSERT_EQ(ask(DC_BINNAMES), 2);

    std::wstring names(2 * 24, L'#');
    ask(DC_BINNAMES, names.data());
    const auto padded = [&](int id) { return LocaleText(id) + std::wstring(24 - LocaleText(id).size(), L'\0'); };
    EXPECT_EQ(names, padded(539) + padded(545));

    std::wstring unknown = L"No Such Printer";
    EXPECT_EQ(DRIVER_EXPORT(m_driver, DrvDeviceCapabilities)(nullptr, unknown.data(), DC_COPIES, nullptr, nullptr),
              GDI_ERROR);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PRINTER_NAME});
    EXPECT_EQ(m_sideEffects.TakeEventLog().size(), 1u);
}

}  // namespace
