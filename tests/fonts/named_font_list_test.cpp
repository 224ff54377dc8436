// What the optional fonts and the custom character sets share: one registry key for each record, named after it.
#include "fonts/charsets/custom_char_set_list.h"
#include "fonts/optional/optional_font_list.h"
#include "services/key_names.h"

#include "common/text.h"
#include "font_fixture.h"

namespace {

// Names that a key holds only in part, or holds for another name too.
struct AwkwardNames {
    const char* What;
    Names Given;   // in list order
    bool Saved;    // what the save reports
    Names Stored;  // the keys afterwards
    Names Loaded;  // the names that the next load gives
};

const std::wstring kLongest(kMaxKeyNameLength, L'n');
const std::wstring kTooLong = kLongest + L'n';
const std::wstring kLongestWithBackslash = L'\\' + kLongest.substr(3);  // "%5C" and 252 more

const AwkwardNames kAwkwardNames[] = {
    {"a case twin, of which the later one is kept",
     {L"Euro", L"Sign", L"euro"},
     false,
     {L"Sign", L"euro"},
     {L"Sign", L"euro"}},
    {"an escape twin", {L"A\\B", L"A%5CB"}, false, {L"A%5CB"}, {L"A%5CB"}},
    {"a case twin only beyond ASCII",
     {L"\u00e9t\u00e9", L"Sign", L"\u00c9t\u00c9"},
     false,
     {L"Sign", L"\u00c9t\u00c9"},
     {L"Sign", L"\u00c9t\u00c9"}},
    {"letters beyond U+FFFF, which the registry does not fold",
     {L"\U00010400x", L"\U00010428x"},
     true,
     {L"\U00010400x", L"\U00010428x"},
     {L"\U00010400x", L"\U00010428x"}},
    {"an empty name, and one beside it", {L"", L"Kept"}, false, {L"Kept"}, {L"Kept"}},
    {"the longest names that fit",
     {kLongest, kLongestWithBackslash},
     true,
     {L"%5C" + kLongest.substr(3), kLongest},
     {kLongestWithBackslash, kLongest}},
    {"one character more", {kTooLong, kLongestWithBackslash + L'n'}, false, {}, {}},
};

template <typename List>
struct ListKey;
template <>
struct ListKey<CustomCharSetList> {
    static constexpr const wchar_t* kName = L"Custom Character Sets";
};
template <>
struct ListKey<OptionalFontList> {
    static constexpr const wchar_t* kName = L"Optional Fonts";
};

template <typename List>
class NamedFontLists : public FontFixture {
protected:
    using Record = std::remove_cvref_t<decltype(std::declval<List&>()[0])>;

    void Add(List& list, const std::wstring& name)
    {
        auto record = std::make_unique<Record>();
        record->Name = name;
        list.Add(std::move(record));
    }

    static Names NamesIn(const List& list)
    {
        Names names;
        for (const Record& record : list)
            names.emplace_back(record.Name.WideView());
        return names;
    }

    RegistryKey Key() { return DataKey(ListKey<List>::kName); }
};

using ListTypes = testing::Types<CustomCharSetList, OptionalFontList>;
TYPED_TEST_SUITE(NamedFontLists, ListTypes);

TYPED_TEST(NamedFontLists, StoreEveryRecordThatAKeyCanHoldAndReportTheOthers)
{
    for (const AwkwardNames& each : kAwkwardNames) {
        SCOPED_TRACE(each.What);
        TypeParam list;
        for (const std::wstring& name : each.Given)
            this->Add(list, name);
        EXPECT_EQ(list.SaveToRegistry(this->Model()), each.Saved);

        Names stored = this->Key().Subkeys();
        std::ranges::sort(stored);
        EXPECT_EQ(stored, each.Stored);
        EXPECT_EQ(this->Key().ValueNames(), Names());  // the list's own key holds no record

        TypeParam loaded;
        loaded.LoadFromRegistry(this->Model());
        EXPECT_EQ(this->NamesIn(loaded), each.Loaded);
        // What could not be stored is tried again at the next save.
        EXPECT_EQ(list.SaveToRegistry(this->Model()), each.Saved);
    }
}

TYPED_TEST(NamedFontLists, FindAndReplaceARecordByAnyNameOfItsKey)
{
    TypeParam list;
    this->Add(list, L"Euro \\ Sign");
    this->Add(list, L"A*");
    for (const wchar_t* name : {L"Euro \\ Sign", L"EURO %5c sign", L"euro %5C SIGN"})
        EXPECT_EQ(list.FindByName(name), 0) << ToUtf8(name);
    for (const wchar_t* name : {L"Euro / Sign", L"Euro %5B Sign", L"A?", L"a"})
        EXPECT_EQ(list.FindByName(name), kNotFound) << ToUtf8(name);
    EXPECT_EQ(list.FindByName(L"\u00E4*"), kNotFound);
    this->Add(list, L"\u00E4");
    EXPECT_EQ(list.FindByName(L"\u00C4"), 2);

    auto replacement = std::make_unique<typename TestFixture::Record>();
    replacement->Name = "a*";
    list.ReplaceByName("A*", std::move(replacement));
    list.RemoveByName("EURO %5C SIGN");
    EXPECT_EQ(this->NamesIn(list), (Names{L"a*", L"\u00E4"}));
}

// A key edited by hand may lack the record's name; the record is then known by the key's, and is stored again.
TYPED_TEST(NamedFontLists, NameARecordThatHasNoNameAfterItsKey)
{
    (this->Key() / L"Euro%5CSign").SetNumber(L"Source Code Page", 850);
    (this->Key() / L"Blank").SetText(L"Name", L"");
    (this->Key() / L"Kept").SetText(L"Name", L"Kept");

    TypeParam list;
    list.LoadFromRegistry(this->Model());
    EXPECT_EQ(this->NamesIn(list), (Names{L"Blank", L"Euro\\Sign", L"Kept"}));
    list.RemoveByName("Kept");
    ASSERT_TRUE(list.SaveToRegistry(this->Model()));

    EXPECT_EQ(this->Key().Subkeys(), (Names{L"Blank", L"Euro%5CSign"}));
    EXPECT_EQ((this->Key() / L"Euro%5CSign").Text(L"Name"), L"Euro\\Sign");
}

}  // namespace
