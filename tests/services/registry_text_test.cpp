// Export and import of registry text.
#include "common/text.h"
#include "services/registry_fixture.h"
#include "support/registry_faults.h"
#include "support/registry_snapshot.h"

#include <map>
#include <zlib.h>

using namespace std::string_literals;

namespace {

// The tests move keys between the registry and lines of registry text, in both directions. Header
// builds the key lines, so that a test states just the part of the path below the per-user key,
// and Export gives the lines of a key for comparison as a whole. The import tests then run text
// over existing keys and look at what is left, also after a change that was made to fail.
class RegistryText : public RegistryFixture {
protected:
    static OString Header(const OString& subkey, const char* opening = "[")
    {
        // The inner parentheses join the literal to an OString first, since a pointer and a
        // literal cannot be added.
        return opening + (R"(HKEY_CURRENT_USER\SOFTWARE\Corvane\Drivers)" + subkey) + "]";
    }

    OStringArray Export(const OString& key, unsigned flags = 0)
    {
        OStringArray lines;
        // An ASSERT would not compile here: it returns without a value, and this method returns
        // lines.
        EXPECT_TRUE(registry.ExportText(key, lines, flags));
        return lines;
    }
};

TEST_F(RegistryText, WritesEachTypeInItsForm)
{
    user.SetText(L"Port", L"a\\\"b");
    user.SetNumber(L"Retries", 0xABC0000A);
    user.Set(L"", {REG_EXPAND_SZ, "%\0\0\0"s});
    // Stored without terminators: the two bytes of "A" are exported as six, with the end of the
    // string and the end of the list added.
    user.Set(L"list", {REG_MULTI_SZ, "A\0"s});
    (user / L"A:B").SetBinary(L"Bytes", std::string(30, '\xAB'));
    (user / L"A:B").SetBinary(L"None", "");

    // The long line ends at 79 characters: name and type take 12, 22 bytes at three characters
    // each take 66, and the backslash one. The other 8 of the 30 bytes follow on the next line.
    // Values are ordered by character code, so "list" comes after "Retries".
    const OStringArray expected{
        Header("", "[-"),
        "",
        Header(""),
        R"(""=hex(2):25,00,00,00)",
        R"("Port"="a\\\"b")",
        R"("Retries"=dword:abc0000a)",
        R"("list"=hex(7):41,00,00,00,00,00)",
        "",
        Header("\\A:B"),
        R"("Bytes"=hex:ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,ab,\)",
        "  ab,ab,ab,ab,ab,ab,ab,ab",
        R"("None"=hex:)",
        "",
    };
    EXPECT_EQ(Export("USER:", ORegistry::kExportDeletionHeader), expected);
    // A missing key is exported like an empty one and does not count as a failure.
    EXPECT_EQ(Export("USER:Missing"), (OStringArray{Header("\\Missing"), ""}));
}

TEST_F(RegistryText, AwkwardValuesSurviveExportDeletionAndImport)
{
    const auto text = [](const std::wstring& units, DWORD type = REG_SZ) {
        // The zero character behind c_str() is taken along, so a text includes its terminator and
        // the list of strings gets its second one.
        return RegistryKey::Value{type, {reinterpret_cast<const char*>(units.c_str()), (units.size() + 1) * 2}};
    };
    const std::map<std::wstring, RegistryKey::Value> values{
        {L"", text(L"default")},
        {L"\"quoted\"", text(L"\"both ends\"")},
        {L"back\\slash\\", text(L"C:\\\"x\"=\\")},
        {L"=equals", text(L"a,")},
        {L"a/b:c%41", text(L" \x4E2D ")},
        {L"lines", text(L"one\r\ntwo")},
        {L"long text", text(std::wstring(5000, L'x'))},
        {L"list", text(L"a\0b\0"s, REG_MULTI_SZ)},
        {L"expandable", text(L"%TEMP%", REG_EXPAND_SZ)},
        {L"number", {REG_DWORD, "\1\2\3\xF4"}},
        {L"wide number", {REG_QWORD, "12345678"}},
        {L"no bytes", {REG_BINARY, ""}},
        {std::wstring(90, L'n'), {REG_BINARY, std::string(100, 'z')}},
    };
    // Each name could be mistaken for syntax: the slash for a separator, HKEY_USERS for a root,
    // and the brackets for the ends of a header.
    const RegistryKey key = user / L"A/B" / L"HKEY_USERS" / L"[50%]";
    for (const auto& [name, value] : values)
        key.Set(name, value);

    const OStringArray lines = Export("USER:");
    user.Delete();
    // Joining the lines and splitting them again shows that the value "one\r\ntwo" puts no raw
    // line break into the text.
    EXPECT_TRUE(registry.ImportText(SplitString(lines.Join("\r\n"), "\r\n"), 0, {"USER:"}));

    EXPECT_EQ(key.ValueNames().size(), values.size());
    for (const auto& [name, value] : values)
        EXPECT_EQ(key.Get(name), value) << OString(name);
}

TEST_F(RegistryText, ChecksumCoversTheTextOfThisExportOnly)
{
    user.SetNumber(L"n", 1);
    // The sum runs over the UTF-16 bytes of the header, the value line and the empty line, each
    // followed by a zero character in place of a line break.
    const std::wstring text = std::wstring(Header("").WideView()) + L"\0\"n\"=dword:00000001\0\0"s;
    const DWORD expected = crc32(0, reinterpret_cast<const Bytef*>(text.data()), text.size() * sizeof(wchar_t));

    OStringArray lines{"an earlier line"};
    // The second round exports a key that already holds "(CRC32)"; the unchanged sum shows that
    // this value is not counted in.
    for (int round = 0; round < 2; ++round) {
        registry.ExportText("USER:", lines, ORegistry::kExportChecksum);
        EXPECT_EQ(user.Number(L"(CRC32)"), expected);
    }
    user.SetNumber(L"n", 2);
    registry.ExportText("USER:", lines, ORegistry::kExportChecksum);
    EXPECT_NE(user.Number(L"(CRC32)"), expected);
}

TEST_F(RegistryText, ReadsLooseTextByItsRules)
{
    // A value before the first header, a line of unknown form and an unfinished last value are
    // passed over without making the import fail. A header straight after a value, with no empty
    // line between them, creates no key.
    const OStringArray lines{
        "A heading",
        R"("stray"="x")",
        "\t" + Header("") + " \r\n",
        R"("short"=DWORD:1234)",
        R"("bytes"=HEX:01,2,\)",
        "  03",
        R"("list"=hex(7):41,00,00,00,00,00,42)",
        R"("unknown"=text)",
        Header("\\Too Early"),
        R"("open"=hex:01,)",
    };
    EXPECT_TRUE(registry.ImportText(lines, 0, {"USER:"}));

    EXPECT_EQ(user.ValueNames(), (std::vector<std::wstring>{L"bytes", L"list", L"short"}));
    // Digits fill the number from the left, so "1234" is read as 12340000.
    EXPECT_EQ(user.Number(L"short"), 0x12340000u);
    // The lone digit "2" gives a zero byte. In "list" below, the seventh byte is dropped because
    // it is half a character.
    EXPECT_EQ(user.Binary(L"bytes"), "\1\0\3"s);
    EXPECT_EQ(user.Get(L"list"), (RegistryKey::Value{REG_MULTI_SZ, "A\0\0\0\0\0"s}));
    EXPECT_TRUE(user.Subkeys().empty());
}

TEST_F(RegistryText, RemovesWhatTheTextOmitsOnlyWhenAsked)
{
    user.SetNumber(L"old", 1);
    (user / L"Old").SetNumber(L"n", 1);
    (user / L"Named" / L"Below").SetNumber(L"n", 1);

    // Deleting an absent key counts as done, and without the flag a plain header leaves the key's
    // other contents alone.
    EXPECT_TRUE(registry.ImportText({Header("\\Named", "[-"), Header("\\Absent", "[-"), Header("")}, 0, {"USER:"}));
    EXPECT_EQ(user.Subkeys(), std::vector<std::wstring>{L"Old"});
    EXPECT_TRUE(user.Number(L"old"));

    EXPECT_TRUE(registry.ImportText({Header("")}, ORegistry::kImportEmptyKeysFirst, {"USER:"}));
    EXPECT_TRUE(user.Exists() && user.Subkeys().empty() && user.ValueNames().empty());
}

// Each named key ends as if its header had emptied it: a later header of a key undoes what earlier sections wrote into
// it or below it.
TEST_F(RegistryText, AReplacingImportLeavesEachNamedKeyWithItsLastSectionOnly)
{
    user.SetText(L"a", L"old");
    (user / L"Sub").SetNumber(L"old", 1);
    (user / L"Dropped" / L"Deep").SetNumber(L"n", 1);
    (user / L"Emptied").SetNumber(L"n", 1);
    (user / L"Outside").SetNumber(L"kept", 1);
    // "Sub\Undone" is written first and goes when the later header of "Sub" empties that key.
    // "Emptied" is deleted and comes back as the parent of "Below", without its old value.
    const OStringArray lines{
        Header("\\Written Twice"),
        R"("first"=dword:00000001)",
        "",
        Header("\\Sub\\Undone"),
        R"("n"=dword:00000001)",
        "",
        Header("\\Emptied", "[-"),
        "",
        Header("\\Emptied\\Below"),
        R"("n"=dword:00000002)",
        "",
        Header("\\Sub"),
        R"("new"=dword:00000002)",
        "",
        Header("\\Written Twice"),
        R"("second"=dword:00000002)",
        "",
        Header("\\Dropped", "[-"),
        "",
    };
    EXPECT_TRUE(registry.ImportText(lines, ORegistry::kImportEmptyKeysFirst,
                                    {"USER:Sub", "USER:Written Twice", "USER:Emptied", "USER:Dropped"}));

    const OStringArray expected{
        Header(""),
        R"("a"="old")",
        "",
        Header("\\Emptied"),
        "",
        Header("\\Emptied\\Below"),
        R"("n"=dword:00000002)",
        "",
        Header("\\Outside"),
        R"("kept"=dword:00000001)",
        "",
        Header("\\Sub"),
        R"("new"=dword:00000002)",
        "",
        Header("\\Written Twice"),
        R"("second"=dword:00000002)",
        "",
    };
    EXPECT_EQ(Export("USER:"), expected);
}

// Stopped at any change, the key holds each value of the old and the new set, as stored or as imported; what only the
// old set has goes last, once every new value is in place.
TEST_F(RegistryText, AReplacingImportStoppedAtAnyChangeLeavesNoValueMissing)
{
    const auto storeOld = [&] {
        user.Delete();
        user.SetText(L"changed", L"old");
        user.SetText(L"same", L"same");
        user.SetText(L"only old", L"old");
        (user / L"Sub").SetNumber(L"n", 1);
        (user / L"Old Only").SetNumber(L"n", 1);
    };
    const OStringArray lines{
        Header(""), R"("added"="new")", R"("changed"="new")",    R"("same"="same")",
        "",         Header("\\Sub"),    R"("n"=dword:00000002)", R"("t"=dword:00000003)",
        "",
    };
    storeOld();
    const RegistrySnapshot before = ValuesBelow(user);
    ASSERT_TRUE(registry.ImportText(lines, ORegistry::kImportEmptyKeysFirst, {"USER:"}));
    const RegistrySnapshot after = ValuesBelow(user);

    ForEachChangePoint(40, [&](int change) {
        storeOld();
        // Set up after the old state is stored, so that the changes made by storeOld are not the
        // ones stopped.
        std::shared_ptr<RegistryFault> fault = StopChangesAt(change);
        // A stopped import must not report success. ImportText stands first because Met() is asked
        // about what happened during that call.
        EXPECT_FALSE(registry.ImportText(lines, ORegistry::kImportEmptyKeysFirst, {"USER:"}) && fault->Met());
        // Read before the reset, which leaves the pointer null.
        const bool met = fault->Met();
        fault.reset();

        SCOPED_TRACE(testing::Message() << "stopped at change " << change);
        const RegistrySnapshot left = ValuesBelow(user);
        ExpectOneSetOrTheOther(left, before, after);
        // The complete new state may appear only if no change was stopped, so being stopped at the
        // very last change must show too.
        EXPECT_EQ(left == after, !met);
        return met;
    });
}

TEST_F(RegistryText, TouchesNoKeyOutsideTheAllowedOnes)
{
    (user / L"Settings2").SetNumber(L"kept", 1);
    // "Settings2" begins with the allowed name but is another key, and so is "Settings/x", where
    // the slash belongs to the name. Of all the headers here, the last alone is accepted, although
    // its letter case differs.
    OStringArray lines{Header("", "[-"), Header("\\Settings2", "[-")};
    for (const OString& header : {Header(""), Header("\\Settings2"), Header("\\Settings/x"), Header("\\Settings\\\\x"),
                                  OString(R"([HKEY_LOCAL_MACHINE\SOFTWARE\Corvane\Drivers\Settings])"),
                                  OString("[LOCAL:Settings]"), Header("\\SETTINGS\\Fonts")})
        lines.Append({header, R"("n"=dword:00000001)", ""});

    // Sections outside the allowed keys are skipped and do not make the result false.
    EXPECT_TRUE(registry.ImportText(lines, ORegistry::kImportEmptyKeysFirst, {"USER:Settings"}));

    const OStringArray expected{
        Header(""),
        "",
        Header("\\SETTINGS"),
        "",
        Header("\\SETTINGS\\Fonts"),
        R"("n"=dword:00000001)",
        "",
        Header("\\Settings2"),
        R"("kept"=dword:00000001)",
        "",
    };
    EXPECT_EQ(Export("USER:"), expected);
    EXPECT_FALSE(machine.Exists());
}

// An allowed key is the key that the registry opens: its name in other letter case, beyond ASCII too, is the same
// key, while letters beyond U+FFFF, which the registry does not fold, name another.
TEST_F(RegistryText, TakesTheAllowedKeysUnderAnyNameThatTheRegistryOpensForThem)
{
    const struct {
        const wchar_t* Subkey;
        bool Taken;
    } cases[] = {
        {L"\\\u00c9T\u00c9", true},
        {L"\\\u00c9t\u00c9\\Fonts", true},
        {L"\\\u00c9T\u00c9S", false},
        {L"\\\U00010428", false},
    };
    OStringArray lines;
    for (const auto& each : cases)
        lines.Append({Header(each.Subkey), R"("n"=dword:00000001)", ""});

    EXPECT_TRUE(registry.ImportText(lines, 0, {OString(L"USER:\u00e9t\u00e9"), OString(L"USER:\U00010400")}));
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "row " << &each - cases);
        // The + 1 skips the leading backslash, which Header needs but a subkey's name does not.
        EXPECT_EQ((user / (each.Subkey + 1)).Number(L"n").has_value(), each.Taken);
    }
}

TEST_F(RegistryText, ImportsTheRestAfterAFailureAndReportsIt)
{
    (user / L"Locked").SetNumber(L"n", 1);
    const ReadOnlyKey readOnly(user / L"Locked");
    const OString value = R"("n"=dword:00000002)";

    // "Open" comes after the section that fails, so its value shows that the import went on
    // although the result is false.
    EXPECT_FALSE(registry.ImportText({Header("\\Locked"), value, "", Header("\\Open"), value}, 0, {"USER:"}));
    EXPECT_EQ((user / L"Open").Number(L"n"), 2u);

    const auto refusal = RefuseFirstKeyDeletion();
    EXPECT_FALSE(registry.ImportText({Header("\\Locked", "[-")}, 0, {"USER:"}));
}

}  // namespace
