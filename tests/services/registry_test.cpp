// Registry access by textual path.
#include "services/registry_fixture.h"

#include "common/text.h"

#include <array>

using namespace std::string_literals;

namespace {

using Registry = RegistryFixture;
using Names = std::vector<std::wstring>;

// What is written through a textual path is read back through RegistryKey, so that an error in the
// path grammar cannot cancel itself out between a write and a read.
TEST_F(Registry, PathsNameTheKeyAndValueOfTheGrammar)
{
    // Percent codes are decoded once: "a%5Cb%2525%4" gives a backslash for %5C and a percent sign
    // for %25, keeps the "25" after it as text and leaves the incomplete "%4" as it is. The last
    // rows show that a base path completes a path without a root, and is ignored by one that has
    // its own.
    const struct {
        const char *Base, *Path;
        RegistryKey Key;
        const wchar_t* Value;
    } cases[] = {
        {"", "USER:Preferences/Last Path", user / L"Preferences", L"Last Path"},
        {"", "user:Preferences\\Other", user / L"Preferences", L"Other"},
        {"", "USER:", user, L""},
        {"", "LOCAL:Settings/", machine / L"Settings", L""},
        {"", "GLOBAL:Options", machine / L"Global Settings", L"Options"},
        {"", "LOCAL:50%% done", machine, L"50% done"},
        {"", "LOCAL:a%5Cb%2525%4", machine, L"a\\b%25%4"},
        // A key's name is decoded as a value's name is, each on its own.
        {"", "LOCAL:50%/a%4/Value", machine / L"50%\\a%4", L"Value"},
        {"", "LOCAL_MACHINE:Software/Corvane/Drivers/Direct", machine, L"Direct"},
        {"USER:", "Version", user, L"Version"},
        {"2:SOFTWARE/Corvane/Drivers/", "Sub/COM1::", machine / L"Sub", L"COM1:"},
        {"USER:Ignored", "2:SOFTWARE/Corvane/Drivers/Own Root", machine, L"Own Root"},
    };
    // The number grows with each row, so a value left by an earlier row cannot pass for the one
    // just written.
    DWORD number = 0;
    for (const auto& [base, path, key, value] : cases) {
        SCOPED_TRACE(path);
        registry.SetBasePath(base);
        EXPECT_TRUE(registry.SetDWord(path, ++number));
        EXPECT_EQ(key.Number(value), number);
    }
}

TEST_F(Registry, RefusesPathsWithoutAKnownRootAndAKey)
{
    // A numbered or full root needs a key before the value, so "2:Value" is refused, while "USER:"
    // already names a key and can take a value directly.
    for (const char* path : {"Version", "FOO:Key/Value", "9:SOFTWARE/Value", "2:Value", "LOCAL_MACHINE:Value", ""}) {
        EXPECT_FALSE(registry.SetDWord(path, 1)) << path;
        EXPECT_EQ(registry.GetDWord(path, 7), 7) << path;
        EXPECT_FALSE(registry.Delete(path, true)) << path;
    }
}

TEST_F(Registry, EscapesNamesAndShowsPaths)
{
    EXPECT_EQ(ORegistry::EscapeName("a/b:c%[d]"), "a%2Fb%3Ac%25%5Bd]");
    EXPECT_EQ(ORegistry::UnescapeName("a%2Fb%3ac%25"), "a/b:c%");
    // The code for a zero character stays text, as a zero would end the name for calls that take
    // zero-terminated strings.
    EXPECT_EQ(ORegistry::UnescapeName("a%00b"), "a%00b");
    EXPECT_EQ(registry.GetDisplayPath("PRINT:Printers/A//B/"),
              R"(HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Print\Printers\A/B)");
    EXPECT_EQ(registry.GetDisplayPath("CLASSES_ROOT:CLSID"), R"(HKEY_CLASSES_ROOT\CLSID)");
    EXPECT_EQ(registry.GetDisplayPath("nowhere"), "");
    // In registry text the backslash alone separates, so a slash inside a name is encoded on the
    // way to a path. A root's name further down is an ordinary key name.
    EXPECT_EQ(ORegistry::PathFromRegText(R"(HKEY_CURRENT_USER\Software\A/B)"), "1:Software/A%2FB");
    EXPECT_EQ(ORegistry::PathFromRegText(R"(HKEY_USERS\S-1\HKEY_USERS\x)"), "3:S-1/HKEY_USERS/x");
    EXPECT_EQ(ORegistry::DisplayPathOf("1:Software/A3:B"), R"(HKEY_CURRENT_USER\Software\A3:B)");
}

// Whatever a listed or stored name holds, it names its own key or value, and a listing gives it back as it was.
TEST_F(Registry, EachRawNameIsOneNameOfThePath)
{
    EXPECT_EQ(ORegistry::PathBelow("DATA:", {"a/b"}), "DATA:a%2Fb");
    EXPECT_EQ(ORegistry::PathBelow("LOCAL:Fonts", {"x:y", "%41"}), "LOCAL:Fonts/x%3Ay/%2541");
    for (const wchar_t* name : {L"A%41", L"x[PRINTER]", L"a/b:c", L"50%", L"%%", L"a//b::", L"%2F"}) {
        SCOPED_TRACE(ToUtf8(name));
        EXPECT_TRUE(registry.SetDWord(ORegistry::PathBelow("LOCAL:Names", {name, name}), 1));
        // Expecting a single name relies on the deletion at the end of each round.
        EXPECT_EQ((machine / L"Names").Subkeys(), Names{name});
        EXPECT_EQ((machine / L"Names" / name).ValueNames(), Names{name});
        OStringArray listed;
        registry.EnumKeys("LOCAL:Names", listed);
        EXPECT_EQ(registry.GetDWord(ORegistry::PathBelow("LOCAL:Names", {listed[0], name}), 0), 1);
        EXPECT_TRUE(registry.Delete(ORegistry::PathBelow("LOCAL:Names", {listed[0]}), true));
    }
    // A backslash can stand in a value's name but separates keys, so this name is tried for a
    // value alone.
    EXPECT_TRUE(registry.SetDWord(ORegistry::PathBelow("LOCAL:", {"a\\b"}), 1));
    EXPECT_EQ(machine.Number(L"a\\b"), 1u);
}

TEST_F(Registry, StoresEachTypeInItsExactBytes)
{
    registry.SetBasePath("USER:");
    registry.SetString("text", L"\x4E2D");
    registry.SetString("empty", "");
    registry.SetBinaryInt("int", -2);
    registry.SetBool("flag", true);
    // An empty string would end a REG_MULTI_SZ early, so it is dropped: the bytes expected below
    // are "a", "b" and the final terminator.
    registry.SetStringArray("list", {"a", "", "b"});
    registry.SetStringArray("no list", {});

    using Value = RegistryKey::Value;
    EXPECT_EQ(user.Get(L"text"), (Value{REG_SZ, "\x2D\x4E\0\0"s}));
    EXPECT_EQ(user.Get(L"empty"), (Value{REG_SZ, "\0\0"s}));
    EXPECT_EQ(user.Get(L"int"), (Value{REG_BINARY, "\xFE\xFF\xFF\xFF"}));
    EXPECT_EQ(user.Get(L"flag"), (Value{REG_BINARY, "\1"}));
    EXPECT_EQ(user.Get(L"list"), (Value{REG_MULTI_SZ, "a\0\0\0b\0\0\0\0\0"s}));
    EXPECT_EQ(user.Get(L"no list"), (Value{REG_MULTI_SZ, "\0\0"s}));
}

TEST_F(Registry, GettersAcceptAValueByItsSize)
{
    user.SetBinary(L"four", "\1\2\0\0"s);
    user.SetBinary(L"one", "\2");
    // Five bytes are two UTF-16 characters and half of a third; the half is dropped and the text
    // reads "ab", though no terminator is stored.
    user.SetBinary(L"odd", "a\0b\0c"s);
    user.SetText(L"empty", L"");
    user.Set(L"no bytes", {REG_SZ, ""});
    registry.SetBasePath("USER:");

    // The bytes 01 02 00 00 are 0x201 in little-endian order, and REG_BINARY is accepted as the
    // type. One byte is no number and four bytes are no flag, so those calls give the default.
    EXPECT_EQ(registry.GetDWord("four", 9), 0x201);
    EXPECT_EQ(registry.GetBinaryInt("one", 9), 9);
    EXPECT_TRUE(registry.GetBool("one", false));
    EXPECT_FALSE(registry.GetBool("four", false));
    EXPECT_EQ(registry.GetString("odd"), "ab");
    EXPECT_EQ(registry.GetString("empty", "default"), "");
    EXPECT_EQ(registry.GetString("no bytes", "default"), "default");
    EXPECT_EQ(registry.GetValueType("four"), REG_BINARY);
    EXPECT_EQ(registry.GetValueType("missing"), ORegistry::kFailed);

    std::array<uint8_t, 2> buffer{7, 7};
    EXPECT_EQ(registry.GetBinary("four", nullptr, 0), 4);
    EXPECT_EQ(registry.GetBinary("four", buffer.data(), buffer.size()), ORegistry::kFailed);
    EXPECT_EQ(registry.GetBinary("one", buffer.data(), buffer.size()), 1);
    // The 7 left in the second byte shows that the refused call did not copy part of its four
    // bytes.
    EXPECT_EQ(buffer, (std::array<uint8_t, 2>{2, 7}));
}

TEST_F(Registry, ReadingAMissingKeyChangesNothing)
{
    // Filled beforehand, so that a failed read that cleared its output would show.
    OStringArray list{"kept"};
    EXPECT_FALSE(registry.GetStringArray("USER:Missing/List", list));
    EXPECT_EQ(registry.EnumKeys("USER:Missing", list), ORegistry::kFailed);
    EXPECT_FALSE(registry.KeyExists("USER:Missing"));
    EXPECT_EQ(list, OStringArray{"kept"});
    // The fixture starts without this key, so reading below it must not create it.
    EXPECT_FALSE(user.Exists());
}

TEST_F(Registry, ReadsLongValuesAndListsLongNames)
{
    const std::wstring text(10'000, L'x');
    // Key names end at 255 characters but value names may be far longer, so a buffer sized for key
    // names would miss this one.
    const std::wstring longName(300, L'a');
    user.SetText(longName, text);
    registry.SetStringArray("USER:list", {text, "b"});

    OStringArray list;
    EXPECT_EQ(registry.GetString(L"USER:" + longName), text);
    EXPECT_TRUE(registry.GetStringArray("USER:list", list));
    EXPECT_EQ(list, (OStringArray{text, "b"}));
    // The list still holds two strings from the read before, which the listing replaces.
    EXPECT_EQ(registry.EnumValues("USER:", list), 2);
    EXPECT_EQ(list, (OStringArray{longName, "list"}));
}

TEST_F(Registry, ListsAndMatchesNamesCaseSensitively)
{
    for (const wchar_t* name : {L"font 9", L"Font 1", L"Stock", L"Font"})
        (user / name).SetNumber(L"n", 1);

    OStringArray names;
    EXPECT_EQ(registry.EnumKeys("USER:", names), 4);
    EXPECT_EQ(names, (OStringArray{"Font", "Font 1", "Stock", "font 9"}));
    EXPECT_EQ(registry.ListMatchingKeys("USER:?ont ?", names), 2);
    EXPECT_EQ(names, (OStringArray{"Font 1", "font 9"}));
    // The per-user key has no values of its own yet, so the one counted is "n" inside "Font".
    EXPECT_EQ(registry.ListMatchingValues("USER:Font", names), 1);

    user.SetNumber(L"Fonts", 1);
    user.SetNumber(L"Other", 1);
    // The pattern takes keys and values alike: "Font", "Font 1" and the value "Fonts" go, and
    // "font 9" stays for its small letter.
    EXPECT_TRUE(registry.DeleteMatching("USER:Font*"));
    EXPECT_EQ(user.Subkeys(), (Names{L"font 9", L"Stock"}));
    EXPECT_EQ(user.ValueNames(), Names{L"Other"});
}

TEST_F(Registry, DeletesATreeWithSeparatorsInItsNames)
{
    ASSERT_TRUE(registry.SetString("user:A//B/COM1::", "x"));
    EXPECT_EQ(user.Subkeys(), Names{L"A/B"});
    EXPECT_EQ((user / L"A/B").ValueNames(), Names{L"COM1:"});
    (user / L"100%" / L"a::b").SetNumber(L"n", 1);

    EXPECT_FALSE(registry.Delete("USER:", false));
    EXPECT_TRUE(registry.Delete("USER:", true));
    EXPECT_FALSE(user.Exists());
}

TEST_F(Registry, DeletesTheKeyBeforeAValueOfTheSameName)
{
    (user / L"Both").SetNumber(L"n", 1);
    user.SetNumber(L"Both", 1);

    // Of three deletions with the same path, the first takes the key, the second the value, and
    // the third finds nothing and fails. A pattern that matches nothing is no failure.
    EXPECT_TRUE(registry.Delete("USER:Both", false));
    EXPECT_FALSE((user / L"Both").Exists());
    EXPECT_TRUE(user.Number(L"Both"));
    EXPECT_TRUE(registry.Delete("USER:Both", false));
    EXPECT_FALSE(registry.Delete("USER:Both", false));
    EXPECT_TRUE(registry.DeleteMatching("USER:Both"));
}

TEST_F(Registry, EmptyingAKeyRemovesEveryValueAndKeepsTheKey)
{
    user.SetText(L"", L"default");
    user.SetText(L"a\\b", L"backslash");

    EXPECT_TRUE(registry.DeleteMatching("USER:*"));
    EXPECT_TRUE(user.Exists());
    EXPECT_EQ(user.ValueNames(), Names{});
}

TEST_F(Registry, CarriesOnPastAReadOnlyKeyAndReportsIt)
{
    (user / L"A").SetNumber(L"n", 1);
    (user / L"B").SetNumber(L"n", 1);
    // Its destructor opens the key again when the test body ends, before TearDown has to delete
    // it.
    const ReadOnlyKey readOnly(user / L"A");

    EXPECT_EQ(registry.GetDWord("USER:A/n", 0), 1);
    EXPECT_FALSE(registry.SetDWord("USER:A/n", 2));
    EXPECT_FALSE(registry.CanWriteKey("USER:A"));
    EXPECT_FALSE(registry.DeleteMatching("USER:A/*"));

    const auto refusal = RefuseFirstKeyDeletion();
    EXPECT_FALSE(registry.DeleteMatching("USER:*"));
    // "B" is gone although the first deletion was refused, so the loop went on past the failure.
    EXPECT_EQ(user.Subkeys(), Names{L"A"});
}

}  // namespace
