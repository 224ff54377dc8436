#include "settings/printer_registry.h"

#include "common/text.h"
#include "settings/printer_data.h"
#include "settings/spooler_query.h"
#include "support/access_list.h"
#include "support/deny_writes.h"
#include "support/printer_test.h"
#include "support/registry_faults.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

const RegistryKey kPrint(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Print");
const PrinterSetup kShared{L"Label 1", kLabel1.Driver, LR"(\\host\queue)"};

using PrinterRegistryTest = PrinterTest;

TEST_F(PrinterRegistryTest, EachPrefixAndPlaceholderLeadsToItsKey)
{
    const PrinterRegistry store(Install(kLabel1));
    const RegistryKey data = RegistryKey::PrinterData(L"Label 1");
    const std::pair<const char*, RegistryKey> cases[] = {
        {"DATA:", data},
        {"Settings:Fonts/", data / L"Settings\\Fonts"},
        {"settings:", data / L"Settings"},
        {"SECURITY:", data / L"Security"},
        {"Cache:", data / L"Cache"},
        {"Fonts:", data / L"Downloaded Fonts"},
        {"Presets:", data / L"Presets"},
        {"Debug:", data / L"Development"},
        {"MODEL:", data / L"Model"},
        {"UserSettings:", RegistryKey::User() / L"Printers\\Label 1\\Settings"},
        {"Stock:", RegistryKey::Machine() / L"Paper Sizes"},
        {"NETWORK:", RegistryKey::LocalNetwork()},
        {"MONITOR:", kPrint / L"Monitors\\Corvane Network Monitor"},
        {"LOCAL:[MODEL]/[PORT]/[OEM]/", RegistryKey::Machine() / L"Norvik KEVO2\\COM1:\\cv"},
    };
    for (const auto& [key, location] : cases) {
        EXPECT_TRUE(store.SetDWord(key + "Probe"s, 7)) << key;
        EXPECT_EQ(location.Number(L"Probe"), 7u) << key;
        location.DeleteValue(L"Probe");
    }
    EXPECT_FALSE(store.SetDWord("SETTING:Probe", 7));
}

TEST_F(PrinterRegistryTest, APrinterNameWithPathCharactersIsOneKey)
{
    for (const wchar_t* name : {L"A/B", L"50% a:b"}) {
        const PrinterRegistry store(Install({name, kLabel1.Driver, L"COM1:"}));
        store.SetString("Settings:Fonts/Encoding", "850");
        EXPECT_EQ((RegistryKey::PrinterData(name) / L"Settings\\Fonts").Text(L"Encoding"), L"850");
    }
    EXPECT_EQ((kPrint / L"Printers").Subkeys().size(), 2u);
}

// What a placeholder stands for is put in once and never searched for placeholders again.
TEST_F(PrinterRegistryTest, ANameHoldingAPlaceholderKeepsItsOwnKey)
{
    for (const wchar_t* name : {L"Lab[PORT]x", L"Lab[MODEL]x", L"Lab[SERVER]x", L"Lab[OEM]x", L"Lab[PRINTER]x"}) {
        const PrinterRegistry store(Install({name, kLabel1.Driver, L"COM1:"}));
        EXPECT_TRUE(store.SetString("Settings:Fonts/Encoding", "850")) << ToUtf8(name);
        EXPECT_TRUE(store.SetBool("USER:Printers/[PRINTER]/Shadow Blocked", true));
        EXPECT_EQ((RegistryKey::PrinterData(name) / L"Settings\\Fonts").Text(L"Encoding"), L"850") << ToUtf8(name);
        EXPECT_EQ((RegistryKey::User() / L"Printers" / name).Flag(L"Shadow Blocked"), true) << ToUtf8(name);
        EXPECT_EQ(store.GetString("Settings:Fonts/Encoding"), "850");
    }
    EXPECT_EQ((kPrint / L"Printers").Subkeys().size(), 5u);

    // Registry text names the printer's key by its display path, which holds the name as it is.
    const PrinterRegistry store(L"Lab[PORT]x");
    OStringArray lines{"[DATA:\\Settings]", "\"Probe\"=dword:00000007", ""};
    store.HeadersFromPrefix("DATA:", lines);
    EXPECT_TRUE(store.ImportText(lines, 0, {"DATA:Settings"}));
    EXPECT_EQ((RegistryKey::PrinterData(L"Lab[PORT]x") / L"Settings").Number(L"Probe"), 7u);

    // The server's name holds a placeholder that is filled after it.
    const PrinterRegistry shared(Install({L"Label 1", kLabel1.Driver, LR"(\\srv[OEM]\queue)"}));
    EXPECT_TRUE(shared.SetDWord("NETWORK:TCP Port", 6161));
    EXPECT_EQ((RegistryKey::User() / L"@srv[OEM]\\LOCAL:\\Network\\@srv[OEM]").Number(L"TCP Port"), 6161u);
}

TEST_F(PrinterRegistryTest, APrinterOfAnotherMachineUsesOnlyTheMirror)
{
    const PrinterRegistry original(Install(kShared));
    PrinterRegistry store = original;
    const RegistryKey own = RegistryKey::PrinterData(L"Label 1") / L"Settings";
    const RegistryKey mirror = RegistryKey::User() / L"@host";
    own.SetText(L"Encoding", L"437");
    EXPECT_EQ(store.GetString("Settings:Encoding", "none"), "none");

    store.SetString("Settings:Encoding", "850");
    store.SetDWord("NETWORK:TCP Port", 6161);
    store.SetBool("USER:Printers/[PRINTER]/Shadow Blocked", true);
    EXPECT_EQ((mirror / L"PRINT:\\Printers\\Label 1\\PrinterDriverData\\Settings").Text(L"Encoding"), L"850");
    EXPECT_EQ((mirror / L"LOCAL:\\Network\\@host").Number(L"TCP Port"), 6161u);
    EXPECT_EQ((mirror / L"USER:\\Printers\\Label 1").Flag(L"Shadow Blocked"), true);
    EXPECT_FALSE(RegistryKey::Machine().Exists());
    EXPECT_EQ(store.GetString("Settings:Encoding"), "850");
    EXPECT_TRUE(store.KeyExists("LOCAL_MACHINE:SOFTWARE/Microsoft")) << "other keys are not mirrored";

    store.Redirected = false;
    EXPECT_EQ(store.GetString("Settings:Encoding"), "437");
}

// The machine's own key of that name may be another printer's, so its access list is neither asked nor changed.
TEST_F(PrinterRegistryTest, APrinterOfAnotherMachineAsksTheMirrorWhetherItMayWrite)
{
    const PrinterRegistry store(Install(kShared));
    const RegistryKey own = RegistryKey::PrinterData(L"Label 1");
    own.SetText(L"Probe", L"own");
    SetAccessList(own, L"D:P(A;OICI;KA;;;BA)(A;OICI;KA;;;SY)");
    EXPECT_FALSE(store.SetKeySecurity("DATA:", ORegistry::kAccessEveryoneFull | ORegistry::kSecurityResetSubkeys));
    EXPECT_EQ(AccessListOf(own), "S-1-5-32-544=full S-1-5-18=full ");

    const auto readOnly = DenyWrites(own.Path());
    EXPECT_TRUE(store.CanWriteKey("DATA:")) << "the first write makes the missing mirror";
    ASSERT_TRUE(store.SetString("Settings:Encoding", "850"));
    EXPECT_TRUE(store.CanWriteKey("DATA:"));
    {
        const RegistryKey mirror = RegistryKey::User() / L"@host\\PRINT:\\Printers\\Label 1\\PrinterDriverData";
        const auto readOnlyMirror = DenyWrites(mirror.Path(), HKEY_CURRENT_USER);
        EXPECT_FALSE(store.CanWriteKey("DATA:"));
        EXPECT_FALSE(store.CanWriteKey("DATA:Absent")) << "nor may it be made below the read-only key";
    }

    PrinterRegistry unmirrored = store;
    unmirrored.Redirected = false;
    EXPECT_FALSE(unmirrored.CanWriteKey("DATA:"));
}

// The user's own key `at`, which must not exist, as a link to the user's key `target`, while the result lives.
[[nodiscard]] std::shared_ptr<void> LinkUserKey(const RegistryKey& at, const RegistryKey& target)
{
    UniqueRegKey link;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, at.Path().c_str(), 0, nullptr, REG_OPTION_CREATE_LINK,
                              KEY_ALL_ACCESS | KEY_CREATE_LINK, nullptr, link.Put(), nullptr),
              ERROR_SUCCESS);
    const std::wstring targetName = registry_faults::NativeNameOfCurrentUser() + L"\\" + target.Path();
    EXPECT_EQ(RegSetValueExW(link.Get(), L"SymbolicLinkValue", 0, REG_LINK,
                             reinterpret_cast<const BYTE*>(targetName.data()),
                             static_cast<DWORD>(targetName.size() * sizeof(wchar_t))),
              ERROR_SUCCESS);
    return std::shared_ptr<void>(nullptr, [path = at.Path()](void*) {
        UniqueRegKey made;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), REG_OPTION_OPEN_LINK, DELETE, made.Put()) == ERROR_SUCCESS)
            RegDeleteKeyW(made.Get(), L"");
    });
}

// A mirror that the first write could not make, since a link stands on its way, is no place to write.
TEST_F(PrinterRegistryTest, APrinterOfAnotherMachineMayNotWriteThroughALinkInItsMirror)
{
    const PrinterRegistry store(Install(kShared));
    const RegistryKey elsewhere = RegistryKey::User() / L"Elsewhere";
    elsewhere.SetNumber(L"n", 1);
    const auto link = LinkUserKey(RegistryKey::User() / L"@host", elsewhere);

    EXPECT_FALSE(store.CanWriteKey("DATA:"));
    EXPECT_FALSE(store.SetString("Settings:Encoding", "850"));
    EXPECT_TRUE(elsewhere.Subkeys().empty());
}

TEST_F(PrinterRegistryTest, WithoutAPrinterNoPrinterKeyIsCreated)
{
    for (const PrinterRegistry& store : {PrinterRegistry(), PrinterRegistry("Absent")}) {
        EXPECT_FALSE(store.SetDWord("Settings:Probe", 1));
        EXPECT_FALSE(store.SetDWord("UserSettings:Probe", 1));
        EXPECT_FALSE(store.Delete("PRINT:Printers/[PRINTER]", true));
        EXPECT_EQ(store.GetDWord("Settings:Probe", 5), 5);
        EXPECT_TRUE(store.SetDWord("Stock:Probe", 1));
    }
    EXPECT_TRUE((kPrint / L"Printers").Subkeys().empty());
    EXPECT_FALSE(RegistryKey::User().Exists());
}

TEST_F(PrinterRegistryTest, ListsTheKeysThatAServerShares)
{
    const PrinterRegistry store(Install(kLabel1));
    for (const char* key : {"Settings:", "Presets:", "Stock:", "NETWORK:", "LOCAL:XPML/", "LOCAL:x16/", "LOCAL:a//b/",
                            "LOCAL:#Reset Paper Sizes/"})
        store.SetDWord(key + "Probe"s, 1);
    for (const wchar_t* name : {L"A%41", L"x[PRINTER]", L"#Reset Presets"})
        (RegistryKey::PrinterData(L"Label 1") / name).SetNumber(L"Probe", 1);

    // The server is given each name as the registry lists it; the path reaches that key, and no other. What a reset
    // stopped on its way left is not sent.
    OStringArray sent;
    for (const PrinterRegistry::SharedKey& key : store.ListSharedKeys()) {
        sent.Add(key.AsSent);
        EXPECT_EQ(store.GetDWord(ORegistry::PathBelow(key.Path, {"Probe"}), 0), 1) << key.AsSent;
    }
    EXPECT_EQ(sent.Join("|"),
              "DATA:A%41|DATA:Presets|DATA:Settings|DATA:x[PRINTER]|LOCAL:Paper Sizes|LOCAL:a/b|LOCAL:x16");
}

TEST_F(PrinterRegistryTest, BidirectionalSupportFollowsTheSpoolersAttribute)
{
    EXPECT_TRUE(PrinterRegistry(Install(kLabel1)).IsBidiEnabled());
    EXPECT_FALSE(PrinterRegistry(Install({L"One way", kLabel1.Driver, L"COM1:", 0})).IsBidiEnabled());
    EXPECT_FALSE(PrinterRegistry("Absent").IsBidiEnabled());
}

TEST_F(PrinterRegistryTest, KeyHeadersTravelBetweenPrinters)
{
    const OString printers = R"(HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Print\Printers\)";
    const OString source = printers + R"(LABEL 1\PrinterDriverData)";
    const OString target = printers + R"(Label 2\PrinterDriverData)";
    const OString valueLine = "\"" + source + "\"=\"DATA:\"";
    OStringArray lines{"[" + source + "\\Settings]", "[-" + source + "\\Presets]", valueLine};

    PrinterRegistry(Install(kLabel1)).HeadersToPrefix("DATA:", lines);
    EXPECT_EQ(lines, (OStringArray{"[DATA:\\Settings]", "[-DATA:\\Presets]", valueLine}));
    const PrinterRegistry other(Install(kLabel2));
    other.HeadersFromPrefix("DATA:", lines);
    EXPECT_EQ(lines, (OStringArray{"[" + target + "\\Settings]", "[-" + target + "\\Presets]", valueLine}));

    // A prefix that names no key has no display path, and an empty one would match at the start of every header.
    const OStringArray original = lines;
    other.HeadersToPrefix("DATA", lines);
    EXPECT_EQ(lines, original);
}

TEST_F(PrinterRegistryTest, AnnouncesTheDriversComponentsAsPrinterData)
{
    const UniquePrinter printer = OpenPrinterForUse(Install(kLabel1));
    SetQavInterfaceValue(printer.Get(), "");
    SetStatusMonitorValue(printer.Get(), "%a%");

    const RegistryKey data = RegistryKey::PrinterData(L"Label 1");
    EXPECT_EQ(data.Get(L"QAV Interface"), (RegistryKey::Value{REG_SZ, "\0\0"s}));
    EXPECT_EQ(data.Get(L"Status Monitor"), (RegistryKey::Value{REG_EXPAND_SZ, "%\0a\0%\0\0\0"s}));
}

}  // namespace
