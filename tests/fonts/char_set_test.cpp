// Encoding tables and the custom character sets.
#include "fonts/charsets/custom_char_set_list.h"

#include "font_fixture.h"

namespace {

// In the lower half, the checked entries below 32 are 0 and those from 32 to 127 hold their own
// code, whatever the page. The upper half depends on the page: with 65001 or 12345 it is 0, and
// with 64006 it stops after entry 191, since 0x0780 + 63 is 0x07BF and entry 192 is 0.
TEST(EncodingTable, FollowsTheCodePageInItsUpperHalf)
{
    const struct {
        unsigned CodePage;
        int At128, At191, At192, At255;
    } cases[] = {
        {1252, 0x20AC, 0xBF, 0xC0, 0xFF},
        {1251, 0x0402, 0x0457, 0x0410, 0x044F},
        {57002, 0x0900, 0x093F, 0x0940, 0x097F},
        {64006, 0x0780, 0x07BF, 0, 0},
        {2, 0x80, 0xBF, 0xC0, 0xFF},
        {65001, 0, 0, 0, 0},
        {12345, 0, 0, 0, 0},
    };
    // One table serves all cases, so an entry that a fill left alone would still show the previous
    // page's character: the zeros of 65001 must replace the 0x80 to 0xFF of page 2.
    CharacterTable table = EuroTable();
    for (const auto& each : cases) {
        FillEncodingTableForCodePage(each.CodePage, table);
        ASSERT_EQ(table.GetCount(), 256);
        EXPECT_EQ((std::vector<int>{table[1], table[31], table[32], table[127], table[128], table[191], table[192],
                                    table[255]}),
                  (std::vector{0, 0, 32, 127, each.At128, each.At191, each.At192, each.At255}))
            << each.CodePage;
    }
}

class CustomCharSets : public FontFixture {
protected:
    void Add(const OString& name, const CharacterTable& table = EuroTable())
    {
        list.Add(std::make_unique<CustomCharSetInfo>(name, 1252, table));
    }
    RegistryKey Key() { return DataKey(L"Custom Character Sets"); }

    CustomCharSetList list;
};

TEST_F(CustomCharSets, ChecksumIsTheCrcOfTheirBytes)
{
    // Without sets the seed comes back unchanged.
    EXPECT_EQ(list.ComputeChecksum(77), 77u);
    Add("A", {});
    EXPECT_EQ(list.ComputeChecksum(0), 0x48B98A9Bu);
    list[0].EncodingTable = EuroTable();
    EXPECT_NE(list.ComputeChecksum(0), 0x48B98A9Bu);
}

TEST_F(CustomCharSets, AreStoredUnderAnyName)
{
    const Names names = {L"100%41", L"a/b", L"c:d", L"e\\f", L"g%%*"};
    for (const std::wstring& name : names)
        Add(name);
    ASSERT_TRUE(list.SaveToRegistry(Model()));
    // Of these characters only the backslash, which separates registry keys, is escaped. A percent
    // sign is not, so "100%41" must not come back as "100A".
    EXPECT_EQ(Key().Subkeys(), (Names{L"100%41", L"a/b", L"c:d", L"e%5Cf", L"g%%*"}));
    EXPECT_EQ(ValuesOf(Key() / L"a/b"), (StoredValues{{L"Name", Text(L"a/b")},
                                                      {L"Source Code Page", Dword(1252)},
                                                      {L"Encoding Table", Binary(EuroTableBytes())}}));

    CustomCharSetList loaded;
    loaded.LoadFromRegistry(Model());
    EXPECT_EQ(loaded.ComputeChecksum(0), list.ComputeChecksum(0));
    // Saving an emptied list has to delete the keys of the sets it no longer holds.
    loaded.Clear();
    ASSERT_TRUE(loaded.SaveToRegistry(Model()));
    EXPECT_EQ(Key().Subkeys(), Names());
}

TEST_F(CustomCharSets, LoadAWholeTableFromAnyValue)
{
    (Key() / L"Long").SetBinary(L"Encoding Table", std::string(514, 'x'));
    (Key() / L"Short").SetBinary(L"Encoding Table", Words({0, 0x20AC}));
    // 514 bytes are 257 words, one more than a table holds, and none of them is taken. The four
    // bytes of the short value are filled up with zeros to a whole table.
    list.LoadFromRegistry(Model());

    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(std::ranges::count(list[0].EncodingTable, 0), 256);
    EXPECT_EQ(list[0].SourceCodePage, 0);
    EXPECT_EQ(list[1].EncodingTable, EuroTable());
}

TEST_F(CustomCharSets, AreSavedWhenTheyChangedUntilASaveSucceeds)
{
    (Key() / L"Stored").SetText(L"Name", L"Stored");
    list.LoadFromRegistry(Model());
    CustomCharSetList copy = list;
    // The save below succeeds and leaves no key, which shows that an unchanged list, even a copied
    // one, writes nothing.
    Key().Delete();
    EXPECT_TRUE(copy.SaveToRegistry(Model()));
    EXPECT_FALSE(Key().Exists());

    copy[0].Name = "Edited";
    EXPECT_EQ(list[0].Name, "Stored");
    list = copy;
    {
        const auto refusal = RefuseRegistryWrites();
        EXPECT_FALSE(list.SaveToRegistry(Model()));
    }
    // The refused save must not have marked the list as stored, or this one would write nothing.
    EXPECT_TRUE(list.SaveToRegistry(Model()));
    EXPECT_EQ((Key() / L"Edited").Text(L"Name"), L"Edited");
}

TEST_F(CustomCharSets, GiveTheTableOfTheSetOfANameOrNone)
{
    CharacterTable abc = EuroTable();
    abc[2] = L'A';
    Add("Abc", abc);
    Add("A*");
    EXPECT_EQ(list.GetEncodingTable("ABC"), abc);
    // Read as a pattern, "a*" would find "Abc" first and give its different table.
    EXPECT_EQ(list.GetEncodingTable("a*"), EuroTable());
    EXPECT_TRUE(list.GetEncodingTable("A?").IsEmpty());  // "?" is no wildcard
}

}  // namespace
