// What reaches the registry, a settings document and the port monitor, compared byte for byte with texts written out
// here by hand.
#include "core/exports_test.h"

#include "monitor/xpml.h"

#include <cstdio>

namespace {

using namespace std::string_literals;

// The six queries travel as one message, parted by semicolons with none after the last. The shared
// printer test compares the whole text, so a change in their order or spacing fails it.
constexpr char kStateQuery[] = "<state name='Monitor Version' action='get' />;"
                               "<state name='Configuration Sharing' action='get' />;"
                               "<state name='Monitoring Supported' action='get' />;"
                               "<port action='get' name='type' />;<port action='get' name='bidirectional' />;"
                               "<port action='get' name='disconnected' />";

// The data of a registry text includes its terminating zero, hence the one character more than
// size() counts. "%X%" becomes eight bytes, 25 00 58 00 25 00 00 00, as the export test spells
// them out.
RegistryKey::Value Text(DWORD type, const std::wstring& text)
{
    return {type, std::string(reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(wchar_t))};
}

RegistryKey::Value Number(DWORD number)
{
    return {REG_DWORD, BytesOf(number)};
}

// A flag is stored as one binary byte, not as a DWORD. False is a zero byte rather than empty
// data, so the string is built by length.
RegistryKey::Value Flag(bool flag)
{
    return {REG_BINARY, std::string(1, flag ? '\1' : '\0')};
}

std::string Hex32(DWORD number, const char* format = "%08lx")
{
    // Eight digits and the terminator. A format passed in must take one unsigned long and give at
    // most eight digits, or snprintf cuts the text short.
    char digits[9];
    std::snprintf(digits, sizeof digits, format, number);
    return digits;
}

// The checksum of registry text: the lines in UTF-16LE, each followed by a zero character.
DWORD ChecksumOf(const std::vector<std::wstring>& lines)
{
    // This is the usual reflected CRC-32: it starts from all ones, takes the lowest bit first and
    // is inverted at the end.
    uint32_t crc = 0xFFFFFFFF;
    for (const std::wstring& line : lines) {
        // The added zero makes the line ends count, so "ab" and "" differ from "a" and "b". An
        // empty line still feeds two zero bytes.
        for (const wchar_t unit : line + L'\0') {
            // Low byte first, which makes the bytes UTF-16LE. A wchar_t has 16 bits on Windows, so
            // the shifted half fits a byte as well.
            for (const int byte : {unit & 0xFF, unit >> 8}) {
                crc ^= static_cast<uint32_t>(byte);
                for (int bit = 0; bit < 8; ++bit)
                    crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
            }
        }
    }
    return ~crc;
}

class StoredSettings : public ExportsTest {
protected:
    // Checks that the key holds exactly these values. The names are compared as a whole list, so a
    // surplus value fails too, and callers must list them in the order in which ValueNames()
    // returns them.
    static void ExpectValues(const RegistryKey& key,
                             const std::vector<std::pair<std::wstring, RegistryKey::Value>>& values)
    {
        std::vector<std::wstring> names;
        for (const auto& [name, value] : values) {
            names.push_back(name);
            EXPECT_EQ(key.Get(name), value) << key.Path() << " " << ToUtf8(name);
        }
        EXPECT_EQ(key.ValueNames(), names) << key.Path();
    }
};

TEST_F(StoredSettings, InstallingWritesTheModelsDefaultsAndAnnouncesTheLibraries)
{
    m_driver.AddPrinter(kLabel3);
    const struct {
        const PrinterSetup& Printer;
        DWORD Monitoring, DelayedClose;
        bool VerifyJob, ShowIcon;
    } cases[] = {{kLabel1, 3, 1000, true, true}, {kLabel3, 1, 2000, false, false}};
    for (const auto& expected : cases) {
        ExpectValues(Settings(expected.Printer) / L"Status", {{L"Advanced Status Comment", Flag(true)},
                                                              {L"Show Icon", Flag(expected.ShowIcon)},
                                                              {L"Show On Error", Flag(true)},
                                                              {L"Status Monitoring Mode", Number(expected.Monitoring)},
                                                              {L"Verify Job Complete", Flag(expected.VerifyJob)},
                                                              {L"Verify Page Complete", Flag(false)}});
        EXPECT_EQ(Settings(expected.Printer).Get(L"TCP Port Delayed Close Period"), Number(expected.DelayedClose));
        EXPECT_FALSE((Settings(expected.Printer) / L"Fonts").Exists());  // the OEM data asks for no printer commands
    }

    const std::wstring folder = InstalledDriverFolder().wstring();
    wchar_t systemRoot[MAX_PATH] = {};
    ASSERT_GT(GetEnvironmentVariableW(L"SystemRoot", systemRoot, MAX_PATH), 0u);
    // The contracted path below drops as many characters as the system root has, which is right
    // only if the folder begins with it. Letter case may differ between the two, so it is ignored
    // here.
    ASSERT_EQ(_wcsnicmp(folder.c_str(), systemRoot, wcslen(systemRoot)), 0);
    const std::wstring contracted = L"%SystemRoot%" + folder.substr(wcslen(systemRoot));
    // The two paths are stored differently: this one in full as plain text, the status monitor's
    // with %SystemRoot% as expandable text.
    EXPECT_EQ(Data().Get(L"QAV Interface"), Text(REG_SZ, folder + L"\\cvnorui.dll"));
    EXPECT_EQ(Data().Get(L"Status Monitor"), Text(REG_EXPAND_SZ, contracted + L"\\cvnetmon.d64"));
    EXPECT_EQ((RegistryKey::Machine() / L"Debug").Get(L"dbghelp"), Text(REG_SZ, folder + L"\\cvdbghelp.d64"));
    EXPECT_EQ(
        RegistryKey(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run").Get(L"Corvane Drivers"),
        Text(REG_SZ, L"cvqav_nc.exe startup"));
}

TEST_F(StoredSettings, AnExportWritesEveryRegistryBlockLineByLine)
{
    // The installed settings go first, so that the export can hold only the values written below.
    Settings().Delete();
    std::string bytes;
    // Thirty bytes are enough to make the export wrap: 22 stand on the first line, which ends in a
    // backslash, and the other 8 on an indented second one.
    for (char byte = 0; byte < 30; ++byte)
        bytes += byte;
    Settings().SetBinary(L"Bytes", bytes);
    Settings().SetNumber(L"Count", 10);
    // Backslashes and quotes both need escaping in the exported text.
    Settings().SetText(L"Name", LR"(C:\a "b")");
    (Settings() / L"Sub").Set(L"List", {REG_MULTI_SZ, "A\0\0\0B\0C\0\0\0\0\0"s});
    (Settings() / L"Sub").SetFlag(L"On", true);
    (Settings() / L"Sub").Set(L"Path", Text(REG_EXPAND_SZ, L"%X%"));

    // The port is read before its key is deleted and is then put back. The key's other values in
    // the expected text, apart from the subkey's, are the defaults that the export fills in.
    const DWORD port = RegistryKey::LocalNetwork().Number(L"TCP Port").value();
    RegistryKey::LocalNetwork().Delete();
    RegistryKey::LocalNetwork().SetNumber(L"TCP Port", port);
    (RegistryKey::LocalNetwork() / L"Sub").SetNumber(L"Kept", 7);
    (Data() / L"Security").Delete();

    EXPECT_EQ(Exported(0x500), "<driver version='6.6'>\r\n\r\n"
                               "<options model='Norvik KEVO2'>\r\n"
                               "[DATA:\\Settings]\r\n"
                               "\"Bytes\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\r\n"
                               "  16,17,18,19,1a,1b,1c,1d\r\n"
                               "\"Count\"=dword:0000000a\r\n"
                               "\"Name\"=\"C:\\\\a \\\"b\\\"\"\r\n"
                               "[DATA:\\Settings\\Sub]\r\n"
                               "\"List\"=hex(7):41,00,00,00,42,00,43,00,00,00,00,00\r\n"
                               "\"On\"=hex:01\r\n"
                               "\"Path\"=hex(2):25,00,58,00,25,00,00,00\r\n"
                               "</options>\r\n\r\n"
                               "<network>\r\n"
                               "[NETWORK:]\r\n"
                               "\"Connection Retries\"=dword:00000002\r\n"
                               "\"Connection Timeout\"=dword:000003e8\r\n"
                               "\"Network Communication\"=hex:01\r\n"
                               "\"Server Address Override\"=hex:00\r\n"
                               "\"TCP Enabled\"=hex:01\r\n"
                               "\"TCP Port\"=dword:" +
                                   Hex32(port) +
                                   "\r\n"
                                   "[NETWORK:\\Sub]\r\n"
                                   "\"Kept\"=dword:00000007\r\n"
                                   "</network>\r\n\r\n"
                                   "<security>\r\n"
                                   "[SECURITY:]\r\n"
                                   "\"Configuration Sharing\"=hex:01\r\n"
                                   "\"Local Access Level\"=dword:00000001\r\n"
                                   "\"Network Access Level\"=dword:00000001\r\n"
                                   "</security>\r\n\r\n");
    // The export stored the defaults that it wrote.
    EXPECT_EQ(RegistryKey::LocalNetwork().Get(L"Connection Timeout"), Number(1000));
    EXPECT_EQ((Data() / L"Security").Get(L"Configuration Sharing"), Flag(true));
}

// Values are planted in the mirror of the server's settings, then a handle is opened, and the
// messages sent meanwhile must name each key with its checksum. An import through the same handle
// must then send back the changed key alone.
TEST_F(StoredSettings, ASharedPrinterListsItsKeysWithTheChecksumsOfTheirTextAndSendsBackAChangedOne)
{
    InstallPrinter(kServersLabel, kDriverLibrary);
    const RegistryKey mirror = RegistryKey::User() / L"@localhost";
    const RegistryKey mirroredData = mirror / L"PRINT:" / L"Printers" / kServersLabel.Name / L"PrinterDriverData";
    (mirroredData / L"Settings").SetNumber(L"A", 1);
    (mirror / L"LOCAL:" / L"network").SetNumber(L"A", 1);
    (mirror / L"LOCAL:" / L"XPML").SetNumber(L"A", 1);
    // Messages sent before the handle is opened, during the installation for instance, are left
    // out of the check.
    const size_t earlier = m_driver.Monitor.Messages().size();

    const Automation handle(m_driver, kServersLabel.Name);
    // The checksum covers the key's text under its machine path, although the values lie in the
    // user's mirror. The empty last line belongs to that text and changes the result.
    const DWORD settings = ChecksumOf({L"[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\" +
                                           kServersLabel.Name + L"\\PrinterDriverData\\Settings]",
                                       L"\"A\"=dword:00000001", L""});
    const DWORD network =
        ChecksumOf({L"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Drivers\\network]", L"\"A\"=dword:00000001", L""});
    // The checksums are in upper case here, unlike the lower case of exported numbers, and a
    // semicolon follows the last entry too. The XPML key planted beside the network one must not
    // be listed.
    const std::string request = "<encode out='lz77'><settings action='request'>\"DATA:Settings\"," +
                                Hex32(settings, "%08lX") + ";\"LOCAL:network\"," + Hex32(network, "%08lX") +
                                ";</settings></encode>";
    const std::vector<PortMonitor::Message> messages = m_driver.Monitor.Messages();
    size_t requests = 0;
    for (size_t index = earlier; index < messages.size(); ++index) {
        const std::string& message = messages[index].Text;
        if (message.starts_with("<state")) {
            EXPECT_EQ(message, kStateQuery);
        } else if (message.find("action='request'") != std::string::npos) {
            EXPECT_EQ(message, request);
            ++requests;
        } else {
            EXPECT_EQ(message, "<settings action='unrestrict' />");
        }
    }
    // Without this the loop would also pass if no request had been sent at all.
    EXPECT_GT(requests, 0u);

    handle.Import(FileWith("<options>\n[DATA:\\Settings]\n\"B\"=\"b\"\n</options>\n"), 0x100);
    handle.Save();
    const std::vector<std::string> updates = m_driver.Monitor.MessagesWith("action='update'");
    // Asserted rather than expected, because the next line reads the first update.
    ASSERT_EQ(updates.size(), 1u);
    const std::string payload = ParseXpml(updates[0])[0].Content();
    // The pattern runs from the key's header to the blank line after "B", so it matches only if
    // the block holds that value and nothing else.
    EXPECT_NE(payload.find("[DATA:\\Settings]\r\n\"B\"=\"b\"\r\n\r\n"), std::string::npos) << payload;
    // The network key was not imported, so it stays out of the update.
    EXPECT_EQ(payload.find("network"), std::string::npos) << payload;
}

TEST_F(StoredSettings, AFlagCountsOnlyAsOneByteAndReachesTheModelAfterAnImport)
{
    // Any single byte but zero lifts the limit, so 02 counts like 01. A DWORD of 1 and a two-byte
    // value are no flags, even though both begin with a byte of 01, and leave the limit at 9999.
    const std::pair<const char*, int> cases[] = {
        {"hex:01", 32767}, {"hex:02", 32767}, {"hex:00", 9999}, {"dword:00000001", 9999}, {"hex:01,00", 9999}};
    for (const auto& [data, copies] : cases) {
        ImportAndSave("<options>\n[DATA:\\Settings]\n\"Disable Copies Limit\"="s + data + "\n</options>\n", 0x100);
        // For DC_COPIES the return value is itself the highest number of copies, so no output
        // buffer is needed. Asking after each import shows that the new flag takes effect without
        // installing the printer again.
        EXPECT_EQ(DeviceCapabilitiesW(kLabel1.Name.c_str(), nullptr, DC_COPIES, nullptr, nullptr), copies) << data;
    }
}

}  // namespace
