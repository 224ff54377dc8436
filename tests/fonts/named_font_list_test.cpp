// What the optional fonts and the custom character sets share: one registry key for each record, named after it.
#include "fonts/charsets/custom_char_set_list.h"
#include "fonts/optional/optional_font_list.h"
#include "services/key_names.h"

#include "common/text.h"
#include "font_fixture.h"
#include "support/deny_writes.h"
#include "support/registry_faults.h"

#include <algorithm>
#include <utility>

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

    // The names that a load gives, sorted.
    Names Loaded()
    {
        List loaded;
        loaded.LoadFromRegistry(Model());
        Names names = NamesIn(loaded);
        std::ranges::sort(names);
        return names;
    }
};

// Keys edited by hand, each with the name that its "Name" value holds.
struct HandEditedKeys {
    const char* What;
    std::vector<std::pair<std::wstring, std::wstring>> Stored;
    bool Saved;
    Names Loaded;  // sorted, after a change of something else and a save
};

const HandEditedKeys kHandEditedKeys[] = {
    {"two keys whose names share a key", {{L"A", L"Euro"}, {L"B", L"EURO"}}, false, {L"EURO", L"Euro", L"Sign"}},
    {"one of them in that key", {{L"B", L"EURO"}, {L"Euro", L"Euro"}}, false, {L"EURO", L"Euro", L"Sign"}},
    {"two keys that hold each other's names", {{L"A", L"B"}, {L"B", L"A"}}, true, {L"A", L"B", L"Sign"}},
    {"a key that holds another name", {{L"Old", L"New"}}, true, {L"New", L"Sign"}},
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

// Whichever write the registry refuses first, every record that was stored comes back: as it was, or as it is now.
TYPED_TEST(NamedFontLists, KeepEveryStoredRecordWhereverASaveIsRefused)
{
    ForEachChangePoint(100, [&](int allowed) {
        SCOPED_TRACE("writes refused after " + std::to_string(allowed));
        this->Key().Delete();
        TypeParam list;
        for (const wchar_t* name : {L"Alpha", L"Beta", L"Gamma"})
            this->Add(list, name);
        EXPECT_TRUE(list.SaveToRegistry(this->Model()));
        list.LoadFromRegistry(this->Model());
        const TypeParam stored = list;
        // Alpha removed, Beta renamed, Gamma kept as it was, Epsilon added.
        list.RemoveByName("Alpha");
        list[0].Name = "Delta";
        this->Add(list, L"Epsilon");

        const auto refusal = RefuseWritesAfter(allowed);
        const bool saved = list.SaveToRegistry(this->Model());
        TypeParam loaded;
        loaded.LoadFromRegistry(this->Model());
        // Whether the load gives the record of that name as the other list holds it.
        const auto sameAs = [&loaded](const TypeParam& other, const char* name) {
            const int index = loaded.FindByName(name);
            const int otherIndex = other.FindByName(name);
            return index != kNotFound && otherIndex != kNotFound &&
                   loaded[index].ComputeChecksum(0) == other[otherIndex].ComputeChecksum(0);
        };
        if (saved) {
            EXPECT_EQ(this->Loaded(), (Names{L"Delta", L"Epsilon", L"Gamma"}));
            EXPECT_TRUE(sameAs(list, "Delta") && sameAs(list, "Gamma"));
            return false;
        }
        EXPECT_TRUE(sameAs(stored, "Gamma"));
        EXPECT_TRUE(sameAs(stored, "Beta") || sameAs(list, "Delta"));
        return true;
    });
}

TYPED_TEST(NamedFontLists, LoseNoRecordOfAKeyEditedByHand)
{
    for (const HandEditedKeys& each : kHandEditedKeys) {
        SCOPED_TRACE(each.What);
        this->Key().Delete();
        for (const auto& [key, name] : each.Stored)
            (this->Key() / key).SetText(L"Name", name);
        TypeParam list;
        list.LoadFromRegistry(this->Model());
        this->Add(list, L"Sign");

        EXPECT_EQ(list.SaveToRegistry(this->Model()), each.Saved);
        EXPECT_EQ(this->Loaded(), each.Loaded);
        if (each.Saved) {
            EXPECT_EQ(this->Key().Subkeys(), each.Loaded) << "each record in the key of its name";
        }
    }
}

}  // namespace

namespace {

// A stored record renamed to a name that no key can take for it keeps its stored key, whatever else the save does.
TYPED_TEST(NamedFontLists, KeepARecordRenamedToANameThatCannotBeStored)
{
    for (const std::wstring& refused : {std::wstring(L"GAMMA"), kTooLong, std::wstring()}) {
        SCOPED_TRACE(ToUtf8(refused.substr(0, 8)));
        this->Key().Delete();
        TypeParam list;
        for (const wchar_t* name : {L"Alpha", L"Beta", L"Gamma"})
            this->Add(list, name);
        ASSERT_TRUE(list.SaveToRegistry(this->Model()));
        list.LoadFromRegistry(this->Model());
        list[1].Name = refused;
        list.RemoveByName("Alpha");

        EXPECT_FALSE(list.SaveToRegistry(this->Model()));
        EXPECT_EQ(this->Loaded(), (Names{L"Beta", L"Gamma"}));
    }
}

}  // namespace
