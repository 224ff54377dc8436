// The exchange of settings between a print server and the user's mirror.
#include "comm/shared_settings.h"

#include "comm/comm_test.h"
#include "common/import_redirection.h"
#include "common/text.h"
#include "services/stored_lock.h"
#include "settings/printer_registry.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string_view>
#include <thread>

namespace {

// The key names of a request's entries, as the format reads them: each in double quotes, where a doubled quote is one
// quote of the name, then a comma, eight hexadecimal digits and a semicolon. Empty when an entry is not so.
std::vector<std::string> RequestedKeys(std::string_view entries)
{
    std::vector<std::string> keys;
    while (!entries.empty()) {
        if (!entries.starts_with('"'))
            return {};
        std::string name;
        size_t at = 1;
        for (; at < entries.size(); ++at) {
            if (entries[at] == '"' && !(at + 1 < entries.size() && entries[at + 1] == '"'))
                break;
            name += entries[at];
            at += entries[at] == '"';
        }
        constexpr size_t kRest = std::string_view("\",00000000;").size();
        const std::string_view rest = entries.substr(std::min(at, entries.size()), kRest);
        if (rest.size() != kRest || !rest.starts_with("\",") || !rest.ends_with(';'))
            return {};
        keys.push_back(name);
        entries.remove_prefix(at + kRest);
    }
    return keys;
}

class SharedSettingsTest : public CommTest {
protected:
    std::vector<std::string> Updates() const { return m_monitor.MessagesWith("action='update'"); }

    // The monitor tells its state, and is gone before the next message.
    void FailAfterStateQuery()
    {
        m_monitor.Change([this](MonitorBehaviour& behaviour) {
            behaviour.Intercept = [this](const std::string& message) {
                if (message.starts_with("<state"))
                    SetNetwork(Network::ReportsAnError);
                return std::nullopt;
            };
        });
    }

    void Recover()
    {
        m_monitor.Change([](MonitorBehaviour& behaviour) { behaviour = {}; });
    }

    PortMonitorState m_state{Install(kSharedLabel)};
    RegistryKey m_settings = MirroredData() / L"Settings";
};

TEST_F(SharedSettingsTest, PullsAKeyAndSendsBackOnlyWhatChanged)
{
    (MirroredData() / L"Presets").SetNumber(L"Count", 1);
    m_settings.SetNumber(L"Stale", 1);
    m_monitor.UpdateSharedSettings("[DATA:\\Settings]\r\n\"Speed\"=dword:00000004\r\n");
    ASSERT_TRUE(RequestSharedSettings(m_state));
    EXPECT_EQ(m_settings.Number(L"Speed"), 4u);
    EXPECT_FALSE(m_settings.Get(L"Stale"));
    EXPECT_FALSE((RegistryKey::PrinterData(kSharedLabel.Name) / L"Settings").Exists());

    m_settings.SetNumber(L"Speed", 6);
    ASSERT_TRUE(UpdateSharedSettings(m_state));
    ASSERT_EQ(Updates().size(), 1u);
    EXPECT_TRUE(Updates()[0].starts_with("<settings action='update'><encode in='base64;lz77'>WkxJQ"));
    EXPECT_TRUE(Updates()[0].ends_with("</encode></settings>"));
    EXPECT_EQ(ParseXpml(Updates()[0])[0].Content(), "[DATA:\\Settings]\r\n\"Speed\"=dword:00000006\r\n\r\n");

    EXPECT_TRUE(UpdateSharedSettings(m_state));
    EXPECT_EQ(Updates().size(), 1u);
}

// The lock is another process's as long as another thread holds it: a save of the settings that runs.
TEST_F(SharedSettingsTest, AFetchWritesNothingWhileASaveHoldsTheSettingsAndFetchesThemAgainNextTime)
{
    m_settings.SetNumber(L"Stale", 1);
    m_monitor.UpdateSharedSettings("[DATA:\\Settings]\r\n\"Speed\"=dword:00000004\r\n");
    std::atomic<bool> held = false, release = false;
    std::thread holder([&] {
        const StoredLock lock(PrinterRegistry(kSharedLabel.Name), "DATA:Settings");
        held = lock.Held();
        while (!release)
            Sleep(10);
    });
    while (!held)
        Sleep(10);
    EXPECT_TRUE(RequestSharedSettings(m_state));
    EXPECT_EQ(m_settings.Number(L"Stale"), 1u);
    EXPECT_FALSE(m_settings.Get(L"Speed"));
    release = true;
    holder.join();

    ASSERT_TRUE(RequestSharedSettings(m_state));
    EXPECT_EQ(m_settings.Number(L"Speed"), 4u);
    EXPECT_FALSE(m_settings.Get(L"Stale"));
}

TEST_F(SharedSettingsTest, ListsTheSharedKeysWithTheirChecksumsInUtf8)
{
    const RegistryKey fonts = MirroredData() / L"Schriftgr\u00F6\u00DFe";
    const RegistryKey stocks = Mirror(L"LOCAL:") / L"Paper Sizes";
    for (const RegistryKey& key : {fonts, stocks, Mirror(L"LOCAL:") / L"Network"})
        key.SetNumber(L"Value", 1);
    ASSERT_TRUE(RequestSharedSettings(m_state));

    char expected[200];
    std::snprintf(expected, sizeof expected,
                  "<encode out='lz77'><settings action='request'>\"DATA:Schriftgr\xC3\xB6\xC3\x9F"
                  "e\",%08lX;\"LOCAL:Paper Sizes\",%08lX;</settings></encode>",
                  fonts.Number(L"(CRC32)").value(), stocks.Number(L"(CRC32)").value());
    EXPECT_EQ(m_monitor.Messages().back().Text, expected);
}

// A key's name reaches the server as the registry lists it, and its checksum is that of the key itself.
TEST_F(SharedSettingsTest, KeysNamedLikePathsAreListedAndSentAsThemselves)
{
    const std::wstring names[] = {L"A%41", L"a/b:c", L"x[PRINTER]"};
    for (const std::wstring& name : names)
        (MirroredData() / name).SetNumber(L"Value", 1);
    ASSERT_TRUE(RequestSharedSettings(m_state));

    std::string expected = "<encode out='lz77'><settings action='request'>";
    for (const std::wstring& name : names) {
        char entry[100];
        const std::optional<DWORD> checksum = (MirroredData() / name).Number(L"(CRC32)");
        ASSERT_TRUE(checksum) << ToUtf8(name);
        std::snprintf(entry, sizeof entry, "\"DATA:%s\",%08lX;", ToUtf8(name).c_str(), *checksum);
        expected += entry;
    }
    EXPECT_EQ(m_monitor.Messages().back().Text, expected + "</settings></encode>");
    EXPECT_EQ(MirroredData().Subkeys(), (std::vector<std::wstring>(std::begin(names), std::end(names))));

    (MirroredData() / L"x[PRINTER]").SetNumber(L"Value", 2);
    ASSERT_TRUE(UpdateSharedSettings(m_state));
    ASSERT_EQ(Updates().size(), 1u);
    EXPECT_EQ(ParseXpml(Updates()[0])[0].Content(), "[DATA:\\x[PRINTER]]\r\n\"Value\"=dword:00000002\r\n\r\n");
}

// A key's name may hold anything but a backslash, and "LOCAL:" is shared by every program of the driver.
TEST_F(SharedSettingsTest, ARequestNamesEachKeyAsOneKeyWhateverItsNameHolds)
{
    const std::wstring awkward = L"a\",00000000;\"DATA:Settings\",FFFFFFFF;</settings><x a='1'>&amp;\r\n\"";
    (Mirror(L"LOCAL:") / awkward).SetNumber(L"Value", 1);
    (Mirror(L"LOCAL:") / L"Paper Sizes").SetNumber(L"Value", 1);
    ASSERT_TRUE(RequestSharedSettings(m_state));

    const std::vector<XpmlNode> message = ParseXpml(m_monitor.Messages().back().Text);
    ASSERT_EQ(message.size(), 1u);
    ASSERT_EQ(message[0].Children.size(), 1u);
    EXPECT_EQ(message[0].Children[0]["action"], "request");
    std::vector<std::string> keys = RequestedKeys(message[0].Content());
    std::ranges::sort(keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"LOCAL:Paper Sizes", "LOCAL:" + ToUtf8(awkward)}));
}

TEST_F(SharedSettingsTest, AServerReachesNothingOutsideTheMirror)
{
    const RegistryKey outside = {HKEY_CURRENT_USER, L"SOFTWARE\\Corvane\\DriversOfOthers"};
    const ScopeExit cleanUp([&] { outside.Delete(); });
    (outside / L"Kept").SetNumber(L"Value", 1);
    RegistryKey::User().SetNumber(L"Own", 1);
    Reply("action='request'", "[-HKEY_CURRENT_USER\\SOFTWARE\\Corvane\\DriversOfOthers\\Kept]\r\n\r\n"
                              "[-HKEY_CURRENT_USER\\SOFTWARE\\Corvane\\Drivers]\r\n\r\n"
                              "[HKEY_CURRENT_USER\\SOFTWARE\\Corvane\\DriversOfOthers]\r\n\"Run\"=\"evil\"\r\n\r\n"
                              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Drivers\\Paper Sizes]\r\n\"A\"=\"b\"\r\n");
    ASSERT_TRUE(RequestSharedSettings(m_state));

    EXPECT_TRUE((outside / L"Kept").Exists());
    EXPECT_FALSE(outside.Get(L"Run"));
    EXPECT_TRUE(RegistryKey::User().Get(L"Own"));
    EXPECT_EQ((Mirror(L"LOCAL:") / L"Paper Sizes").Text(L"A"), L"b");
}

TEST_F(SharedSettingsTest, AChangeStaysPendingThroughEveryFailure)
{
    m_settings.SetNumber(L"Speed", 4);
    ASSERT_TRUE(UpdateSharedSettings(m_state));
    m_settings.SetNumber(L"Speed", 6);
    (MirroredData() / L"Presets").SetNumber(L"Count", 1);

    FailAfterStateQuery();
    EXPECT_FALSE(UpdateSharedSettings(m_state));
    EXPECT_EQ(Updates().size(), 1u + 3u);  // the earlier one, and three attempts
    EXPECT_FALSE(RequestSharedSettings(m_state));
    SetNetwork(Network::Answers);
    EXPECT_TRUE(RequestSharedSettings(m_state));
    Recover();
    Reply("action='request'", "ZLIB rubbish\r\n");
    EXPECT_TRUE(RequestSharedSettings(m_state));

    ASSERT_TRUE(UpdateSharedSettings(m_state));
    EXPECT_EQ(ParseXpml(Updates().back())[0].Content(), "[DATA:\\Presets]\r\n\"Count\"=dword:00000001\r\n\r\n"
                                                        "[DATA:\\Settings]\r\n\"Speed\"=dword:00000006\r\n\r\n");
}

TEST_F(SharedSettingsTest, AMonitorThatCannotBeAskedFailsAnUpdateOnlyWhenAChangeWaits)
{
    m_settings.SetNumber(L"Speed", 4);
    ASSERT_TRUE(UpdateSharedSettings(m_state));
    SetNetwork(Network::ReportsAnError);
    EXPECT_TRUE(UpdateSharedSettings(m_state));
    m_settings.SetNumber(L"Speed", 6);
    EXPECT_FALSE(UpdateSharedSettings(m_state));
    EXPECT_FALSE(UpdateSharedSettings(m_state));

    SetNetwork(Network::Answers);
    ASSERT_TRUE(UpdateSharedSettings(m_state));
    EXPECT_EQ(ParseXpml(Updates().back())[0].Content(), "[DATA:\\Settings]\r\n\"Speed\"=dword:00000006\r\n\r\n");
}

TEST_F(SharedSettingsTest, ExchangesNothingWhenBlockedNotSharedOrLocal)
{
    m_settings.SetNumber(L"Speed", 4);
    PortMonitorState local(Install(kLabel1));
    RegistryKey::PrinterData(kLabel1.Name).SetNumber(L"Speed", 4);
    RegistryKey::PrinterData(kSharedLabel.Name).SetNumber(L"Speed", 4);
    m_state.SetShadowBlocked(true);
    for (PortMonitorState* state : {&m_state, &local})
        EXPECT_TRUE(RequestSharedSettings(*state) && UpdateSharedSettings(*state));
    EXPECT_TRUE(m_monitor.Messages().empty());

    m_state.SetShadowBlocked(false);
    m_monitor.Change([](MonitorBehaviour& behaviour) { behaviour.SharesConfiguration = false; });
    EXPECT_TRUE(RequestSharedSettings(m_state) && UpdateSharedSettings(m_state));
    EXPECT_TRUE(m_monitor.MessagesWith("<settings").empty());
}

TEST_F(SharedSettingsTest, AsksTheMonitorToOpenUpDriverDataThatTheUserCannotWrite)
{
    PortMonitorState local(Install(kLabel1));
    RegistryKey::PrinterData(kLabel1.Name).SetNumber(L"Speed", 4);
    const auto readOnly = REDIRECT_IMPORT(
        GetModuleHandleW(nullptr), RegOpenKeyExW,
        [](auto original, HKEY root, LPCWSTR path, DWORD options, REGSAM access, HKEY* key) -> LONG {
            return access & KEY_SET_VALUE ? ERROR_ACCESS_DENIED : original(root, path, options, access, key);
        });
    EXPECT_TRUE(RequestSharedSettings(local));
    ASSERT_EQ(m_monitor.Messages().size(), 1u);
    EXPECT_EQ(m_monitor.Messages()[0].Text, "<settings action='unrestrict' />");
}

}  // namespace
