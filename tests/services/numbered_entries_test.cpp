// Numbered entries in one key: what a save leaves at each of its changes, and what the next save makes of it.
#include "services/numbered_entries.h"

#include "registry_fixture.h"
#include "support/registry_faults.h"
#include "support/second_process.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// A record of two values besides its name, so that a part of one next to a part of another shows.
struct Item {
    std::string Name;
    int Data = 0;
    std::string Note;
    int StoredNumber = 0;
    std::optional<uint32_t> StoredSum;

    [[nodiscard]] bool SameAs(const Item& other) const
    {
        return Name == other.Name && Data == other.Data && Note == other.Note;
    }
};

using Items = std::vector<Item>;

constexpr NumberedForm kItems{.Words = "Item", .MarkerValue = "Name"};

class NumberedItems {
public:
    explicit NumberedItems(const char* keyPath) { m_key.SetBasePath(keyPath); }

    // The loaded items, and whether the key holds what a stopped save left.
    [[nodiscard]] std::pair<Items, bool> Load() const
    {
        Items items;
        const bool leftovers = LoadNumberedEntries(
            m_key, {kItems, [&](const StoredPlace& place) {
                        Item item = Read(place.Number);
                        item.StoredSum = place.Sum;
                        if (std::ranges::any_of(items, [&](const Item& held) { return held.Name == item.Name; }))
                            return false;
                        items.push_back(item);
                        return true;
                    }});
        return {items, leftovers};
    }

    // Updates the items' stored numbers, as a list does.
    bool Save(Items& items) const
    {
        const NumberedSaving saving = SaveNumberedEntries(
            m_key,
            {.Form = kItems,
             .Count = static_cast<int>(items.size()),
             .Write = [&](int entry, int number, EntryParts parts) { return Write(items[entry], number, parts); },
             .Stored =
                 [&](int entry) {
                     return StoredPlace{items[entry].StoredNumber, items[entry].StoredSum};
                 },
             .Compare =
                 [&](int entry, int number) {
                     const Item stored = Read(number);
                     if (stored.Name != items[entry].Name)
                         return StoredEntry::Other;
                     return stored.SameAs(items[entry]) ? StoredEntry::Same : StoredEntry::Namesake;
                 }});
        for (size_t entry = 0; entry < items.size(); ++entry) {
            items[entry].StoredNumber = saving.Stored[entry].Number;
            items[entry].StoredSum = saving.Stored[entry].Sum;
        }
        return saving.Saved;
    }

private:
    [[nodiscard]] Item Read(int number) const
    {
        const OString prefix = MakeEntryPrefix(kItems.Words, number);
        return {std::string(m_key.GetString(prefix + "Name").NarrowView()), m_key.GetDWord(prefix + "Data", 0),
                std::string(m_key.GetString(prefix + "Note").NarrowView()), number};
    }

    bool Write(const Item& item, int number, EntryParts parts) const
    {
        const OString prefix = MakeEntryPrefix(kItems.Words, number);
        const bool values = !(parts & kEntryValues) || (m_key.SetDWord(prefix + "Data", item.Data) &&
                                                        m_key.SetString(prefix + "Note", item.Note.c_str()));
        return values && (!(parts & kEntryMarker) || m_key.SetString(prefix + "Name", item.Name.c_str()));
    }

    ORegistry m_key;
};

// What a stored list becomes. Each stored item is known by its letter; `Saved` names the stored item that each saved
// one continues ("" for a new one), and a saved item that continues another takes its data and note unless edited.
struct ListChange {
    const char* About;
    std::vector<const char*> Stored;
    std::vector<std::pair<const char*, const char*>> Saved;  // stored letter, new name
    const char* Edited = "";                                 // the letter of a stored item whose data and note change
};

const ListChange kChanges[] = {
    {"one added before the stored ones", {"B", "C"}, {{"", "A"}, {"B", "B"}, {"C", "C"}}},
    {"one deleted from the middle", {"A", "B", "C"}, {{"A", "A"}, {"C", "C"}}},
    {"one edited in place", {"A", "B", "C"}, {{"A", "A"}, {"B", "B"}, {"C", "C"}}, "B"},
    {"one renamed in place", {"A", "B", "C"}, {{"A", "A"}, {"B", "Bee"}, {"C", "C"}}, "B"},
    {"one renamed in letter case only", {"A", "B", "C"}, {{"A", "A"}, {"B", "b"}, {"C", "C"}}, "B"},
    {"one renamed and moved", {"A", "B", "C"}, {{"A", "A"}, {"C", "C"}, {"B", "Z"}}, "B"},
    {"two trading numbers", {"A", "B"}, {{"B", "B"}, {"A", "A"}}},
    {"a ring of three, one edited", {"A", "B", "C"}, {{"C", "C"}, {"A", "A"}, {"B", "B"}}, "A"},
    {"a ring of three, one added", {"A", "B", "C"}, {{"C", "C"}, {"A", "A"}, {"B", "B"}, {"", "D"}}},
};

void PrintTo(const ListChange& change, std::ostream* out)
{
    *out << change.About;
}

int DataOf(const std::string& letter)
{
    return 100 * (letter[0] - 'A' + 1);
}

Item StoredItem(const std::string& letter)
{
    return {letter, DataOf(letter), "note of " + letter};
}

// The item as the change saves it.
Item SavedItem(const ListChange& change, const std::pair<const char*, const char*>& saved)
{
    const std::string from = saved.first;
    if (from.empty())
        return {saved.second, 1, "new"};
    Item item = StoredItem(from);
    item.Name = saved.second;
    if (from == change.Edited) {
        item.Data += 5;
        item.Note = "edited note of " + from;
    }
    return item;
}

class NumberedEntriesSave : public RegistryFixture {
protected:
    static constexpr char kListKey[] = "USER:Items";
    static constexpr char kFreshKey[] = "USER:Fresh Items";

    // The list as the change begins: stored, loaded, and changed in memory.
    Items Begin(const ListChange& change) const
    {
        (user / L"Items").Delete();
        Items stored;
        for (const char* letter : change.Stored)
            stored.push_back(StoredItem(letter));
        EXPECT_TRUE(m_list.Save(stored));
        const Items loaded = m_list.Load().first;
        Items saved;
        for (const auto& next : change.Saved) {
            Item item = SavedItem(change, next);
            const auto continued =
                std::ranges::find_if(loaded, [&](const Item& held) { return held.Name == next.first; });
            if (continued != loaded.end()) {
                item.StoredNumber = continued->StoredNumber;
                item.StoredSum = continued->StoredSum;
            }
            saved.push_back(item);
        }
        return saved;
    }

    // The change made again, in a list loaded after a failed save: each item continues the loaded one of its stored
    // or its new name.
    static Items Redone(const ListChange& change, const Items& loaded)
    {
        Items items;
        for (const auto& next : change.Saved) {
            Item item = SavedItem(change, next);
            const auto continued = std::ranges::find_if(loaded, [&](const Item& held) {
                return *next.first && (held.Name == next.first || held.Name == next.second);
            });
            if (continued != loaded.end()) {
                item.StoredNumber = continued->StoredNumber;
                item.StoredSum = continued->StoredSum;
            }
            items.push_back(item);
        }
        return items;
    }

    // Every stored item that the change keeps loads whole and once, as it was or as it is saved, not both; every item
    // that loads is one of these, or a stored one that the change deletes; and none loads twice under one name.
    static void ExpectWholeItems(const ListChange& change, const Items& loaded)
    {
        for (const auto& next : change.Saved) {
            if (!*next.first)
                continue;
            const Item saved = SavedItem(change, next);
            const auto copies = std::ranges::count_if(
                loaded, [&](const Item& item) { return item.SameAs(saved) || item.SameAs(StoredItem(next.first)); });
            EXPECT_EQ(copies, 1) << saved.Name;
        }
        for (const Item& item : loaded) {
            const bool known =
                std::ranges::any_of(change.Stored,
                                    [&](const char* letter) { return item.SameAs(StoredItem(letter)); }) ||
                std::ranges::any_of(change.Saved,
                                    [&](const auto& next) { return item.SameAs(SavedItem(change, next)); });
            EXPECT_TRUE(known) << item.Name << " " << item.Data << " " << item.Note;
        }
    }

    // The values that a save of the items into an empty key gives.
    std::map<std::wstring, RegistryKey::Value> FreshFormOf(Items items) const
    {
        (user / L"Fresh Items").Delete();
        for (Item& item : items)
            item.StoredNumber = 0;
        EXPECT_TRUE(NumberedItems(kFreshKey).Save(items));
        return ValuesOf(user / L"Fresh Items");
    }

    static std::map<std::wstring, RegistryKey::Value> ValuesOf(const RegistryKey& key)
    {
        std::map<std::wstring, RegistryKey::Value> values;
        for (const std::wstring& name : key.ValueNames())
            values.emplace(name, *key.Get(name));
        return values;
    }

    // Saves the items with the process ending before change `stop`, and checks what a fresh load finds then: whole
    // items, and after a save of them, uninterrupted, the fresh form. Whether the stop was met.
    bool SaveStoppedAt(int stop, const ListChange& change, Items& items) const
    {
        bool met = false;
        {
            const auto fault = StopChangesAt(stop);
            const bool saved = m_list.Save(items);
            met = fault->Met();
            EXPECT_NE(saved, met);
        }
        auto [loaded, leftovers] = m_list.Load();
        ExpectWholeItems(change, loaded);
        if (!met) {
            EXPECT_FALSE(leftovers);
            EXPECT_EQ(ValuesOf(user / L"Items"), FreshFormOf(items));
            return false;
        }
        EXPECT_TRUE(m_list.Save(loaded));
        EXPECT_FALSE(m_list.Load().second);
        EXPECT_EQ(ValuesOf(user / L"Items"), FreshFormOf(loaded));
        return true;
    }

    const NumberedItems m_list{kListKey};
};

// The process ends before the k-th change: a fresh load finds whole items, and a save of what it found, unchanged,
// clears away what the stopped save left.
TEST_F(NumberedEntriesSave, StoppedAtAnyChangeLeavesWholeItemsAndTheNextSaveTheFreshForm)
{
    for (const ListChange& change : kChanges) {
        ForEachChangePoint(60, [&](int stop) {
            SCOPED_TRACE(std::string(change.About) + ", stopped at change " + std::to_string(stop));
            Items items = Begin(change);
            return SaveStoppedAt(stop, change, items);
        });
    }
}

// The registry refuses one change and makes the rest: the save says so and loses nothing, and once the refusal is
// lifted the same list is saved in the fresh form.
TEST_F(NumberedEntriesSave, OneRefusedChangeLosesNothingAndTheNextSaveStoresTheList)
{
    for (const ListChange& change : kChanges) {
        ForEachChangePoint(60, [&](int refused) {
            SCOPED_TRACE(std::string(change.About) + ", change " + std::to_string(refused) + " refused");
            Items items = Begin(change);
            bool met = false;
            const bool done = [&] {
                const RegistryFault fault(GetModuleHandleW(nullptr),
                                          [refused](const RegistryChange&, int number) { return number == refused; });
                const bool saved = m_list.Save(items);
                met = fault.Met();
                return saved;
            }();
            EXPECT_EQ(done, !met);
            ExpectWholeItems(change, m_list.Load().first);
            EXPECT_TRUE(m_list.Save(items));
            EXPECT_EQ(ValuesOf(user / L"Items"), FreshFormOf(items));
            return met;
        });
    }
}

// The changes that move records past one another, each over a save that the registry turned down part of the way.
const ListChange kMoves[] = {
    {"two trading numbers", {"A", "B"}, {{"B", "B"}, {"A", "A"}}},
    {"a ring of three, one edited", {"A", "B", "C"}, {{"C", "C"}, {"A", "A"}, {"B", "B"}}, "A"},
    {"a ring of three, one renamed", {"A", "B", "C"}, {{"B", "B"}, {"C", "Cee"}, {"A", "A"}}, "C"},
    {"one renamed and moved", {"A", "B", "C"}, {{"A", "A"}, {"C", "C"}, {"B", "Z"}}, "B"},
    {"one deleted from the middle", {"A", "B", "C"}, {{"A", "A"}, {"C", "C"}}},
    {"one added before the stored ones", {"B", "C"}, {{"", "A"}, {"B", "B"}, {"C", "C"}}},
};

// What turns the first save down: one change, or every deletion in the list's key.
struct FirstRefusal {
    const char* About;
    std::function<std::shared_ptr<RegistryFault>(int change)> Make;
    bool EachChange;  // whether the refusal is tried at each change in turn
};

// A save turned down part of the way; then the change made again on what loads, in a save that ends at any change.
// Whatever the pair leaves loads whole and once, and the next save stores the fresh form.
class NumberedEntriesRefusedThenStopped : public NumberedEntriesSave, public testing::WithParamInterface<ListChange> {};

TEST_P(NumberedEntriesRefusedThenStopped, LeaveEveryItemWholeAndOnce)
{
    const ListChange& change = GetParam();
    const std::wstring listKey = L"HKEY_CURRENT_USER\\" + (user / L"Items").Path();
    const FirstRefusal refusals[] = {
        {"one change refused",
         [](int refused) {
             return std::make_shared<RegistryFault>(
                 GetModuleHandleW(nullptr), [refused](const RegistryChange&, int number) { return number == refused; });
         },
         true},
        {"every deletion refused", [&](int) { return RefuseChangesOfKey(listKey, kDeleteValue); }, false},
    };
    for (const FirstRefusal& refusal : refusals) {
        ForEachChangePoint(60, [&](int refused) {
            bool refusedMet = false;
            ForEachChangePoint(60, [&](int stop) {
                SCOPED_TRACE(std::string(refusal.About) + " at " + std::to_string(refused) +
                             ", then stopped at change " + std::to_string(stop));
                Items items = Begin(change);
                {
                    const auto fault = refusal.Make(refused);
                    const bool saved = m_list.Save(items);
                    refusedMet = fault->Met();
                    EXPECT_NE(saved, refusedMet);
                }
                const Items found = m_list.Load().first;
                ExpectWholeItems(change, found);
                items = Redone(change, found);
                // One failure is enough to show; its repeats at every later change are not.
                return SaveStoppedAt(stop, change, items) && !HasFailure();
            });
            return refusal.EachChange && refusedMet && !HasFailure();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, NumberedEntriesRefusedThenStopped, testing::ValuesIn(kMoves), [](const auto& info) {
    std::string name;
    bool wordStarts = true;
    for (const char letter : std::string(info.param.About)) {
        if (std::isalnum(static_cast<unsigned char>(letter)))
            name += wordStarts ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        wordStarts = letter == ' ';
    }
    return name;
});

// The prefix of an entry's values: "Item 07: ".
std::wstring EntryPrefix(unsigned long number)
{
    wchar_t prefix[16];
    swprintf(prefix, std::size(prefix), L"Item %02lu: ", number);
    return prefix;
}

class ReplacesLeftBehind : public NumberedEntriesSave {
protected:
    // Stops the save of a record renamed and moved before each of its changes. Where the stop leaves a "Replaces",
    // `rewrite` is called with the number of the entry that holds it and of the entry that it names, as a writer that
    // knows nothing of the value would change them, and then `check`. At least one stop must leave one.
    void ForEachStop(const std::function<bool(unsigned long holder, unsigned long named)>& rewrite,
                     const std::function<void()>& check)
    {
        const ListChange& change = kMoves[3];
        ASSERT_EQ(std::string(change.About), "one renamed and moved");
        int leftBehind = 0;
        ForEachChangePoint(60, [&](int stop) {
            SCOPED_TRACE("stopped at change " + std::to_string(stop));
            Items items = Begin(change);
            bool met = false;
            {
                const auto fault = StopChangesAt(stop);
                (void)m_list.Save(items);
                met = fault->Met();
            }
            bool rewritten = false;
            for (const std::wstring& name : m_key.ValueNames()) {
                unsigned long holder = 0;
                if (name.ends_with(L": Replaces") && swscanf(name.c_str(), L"Item %lu:", &holder) == 1)
                    rewritten |= rewrite(holder, *m_key.Number(name));
            }
            if (rewritten) {
                ++leftBehind;
                check();
            }
            return met;
        });
        EXPECT_GT(leftBehind, 0);
    }

    // A record of another writer's own, "Y", in the entry of that number.
    void WriteForeignRecord(unsigned long number) const
    {
        const std::wstring prefix = EntryPrefix(number);
        m_key.SetNumber(prefix + L"Data", 999);
        m_key.SetText(prefix + L"Note", L"written afresh");
        m_key.SetText(prefix + L"Name", L"Y");
    }

    static bool IsForeign(const Item& item) { return item.Name == "Y" && item.Data == 999; }

    const RegistryKey m_key = user / L"Items";
};

// A "Replaces" that a stopped save left, then a writer that knows nothing of it (another program, a hand edit) puts a
// record of its own in the entry that the value names. That record loads, and the next save keeps it and leaves no
// "Replaces" behind.
TEST_F(ReplacesLeftBehind, HideNoRecordWrittenAfterThem)
{
    ForEachStop(
        [&](unsigned long, unsigned long named) {
            WriteForeignRecord(named);
            return true;
        },
        [&] {
            auto [loaded, leftovers] = m_list.Load();
            EXPECT_TRUE(leftovers);
            EXPECT_EQ(std::ranges::count_if(loaded, IsForeign), 1);
            EXPECT_TRUE(m_list.Save(loaded));
            EXPECT_EQ(std::ranges::count_if(m_list.Load().first, IsForeign), 1);
            EXPECT_EQ(ValuesOf(m_key), FreshFormOf(loaded));
        });
}

// A "Replaces" that a stopped save left, then a writer that knows nothing of it stores a list of its own: the entry
// that the value names again as it was, value for value, and a record of its own in the entry that names it. Both load.
TEST_F(ReplacesLeftBehind, HideNoRecordStoredAgainAsItWas)
{
    std::vector<Item> kept;
    ForEachStop(
        [&](unsigned long holder, unsigned long named) {
            const std::wstring copy = EntryPrefix(named);
            if (!m_key.Text(copy + L"Name"))
                return false;
            kept.push_back({std::string(OString(m_key.Text(copy + L"Name")->c_str()).NarrowView()),
                            static_cast<int>(*m_key.Number(copy + L"Data")),
                            std::string(OString(m_key.Text(copy + L"Note")->c_str()).NarrowView())});
            WriteForeignRecord(holder);
            return true;
        },
        [&] {
            const Items loaded = m_list.Load().first;
            EXPECT_EQ(std::ranges::count_if(loaded, [](const Item& item) { return item.Name == "Y"; }), 1);
            for (const Item& item : kept)
                EXPECT_EQ(std::ranges::count_if(loaded, [&](const Item& held) { return held.SameAs(item); }), 1)
                    << item.Name;
            kept.clear();
        });
}

// Another list saved over the key since this one was loaded, so that the numbers that this list remembers now hold
// other records: a save stopped at any change still loses none of them.
TEST_F(NumberedEntriesSave, AListLoadedBeforeAnotherSaveLosesNoRecordOfItWhereverItStops)
{
    ForEachChangePoint(60, [&](int stop) {
        SCOPED_TRACE("stopped at change " + std::to_string(stop));
        (user / L"Items").Delete();
        Items items = {StoredItem("A"), StoredItem("B")};
        EXPECT_TRUE(m_list.Save(items));
        Items other = m_list.Load().first;
        other.erase(other.begin());
        EXPECT_TRUE(m_list.Save(other));
        bool met = false;
        {
            const auto fault = StopChangesAt(stop);
            (void)m_list.Save(items);
            met = fault->Met();
        }
        const Items loaded = m_list.Load().first;
        EXPECT_EQ(std::ranges::count_if(loaded, [](const Item& item) { return item.SameAs(StoredItem("B")); }), 1);
        for (const Item& item : loaded)
            EXPECT_TRUE(item.SameAs(StoredItem("A")) || item.SameAs(StoredItem("B"))) << item.Name;
        return met;
    });
}

TEST_F(NumberedEntriesSave, AnUnchangedListIsNotWrittenAgain)
{
    Items items = {StoredItem("A"), StoredItem("B")};
    ASSERT_TRUE(m_list.Save(items));
    const std::vector<std::wstring> changed = KeysChangedBy([&] { EXPECT_TRUE(m_list.Save(items)); });
    EXPECT_TRUE(changed.empty());
}

// What a stopped save may leave: an entry without its name, a second copy of an item, values past the total.
TEST_F(NumberedEntriesSave, TheLoadSkipsWhatAStoppedSaveLeftAndTheNextSaveRemovesIt)
{
    const RegistryKey key = user / L"Items";
    key.SetNumber(L"Total", 4);
    key.SetText(L"Item 01: Name", L"A");
    for (const wchar_t* prefix : {L"Item 01: ", L"Item 03: "}) {
        key.SetNumber(prefix + std::wstring(L"Data"), 100);
        key.SetText(prefix + std::wstring(L"Note"), L"first");
    }
    key.SetNumber(L"Item 02: Data", 200);
    key.SetText(L"Item 03: Name", L"A");
    key.SetText(L"Item 04: Name", L"D");
    key.SetText(L"Item 05: Name", L"E");
    key.SetText(L"Item 123: Note", L"far");

    auto [loaded, leftovers] = m_list.Load();
    EXPECT_TRUE(leftovers);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].Name, "A");
    EXPECT_EQ(loaded[1].Name, "D");
    ASSERT_TRUE(m_list.Save(loaded));
    EXPECT_FALSE(m_list.Load().second);
    EXPECT_EQ(ValuesOf(key), FreshFormOf(loaded));
}

// Two documents of six items each, which saves keep storing over each other: the list of each save is told by its
// letter and its round.
constexpr int kItemsOfADocument = 6;
constexpr int kRoundsOfASaver = 25;
constexpr char kSaversKey[] = "USER:Saved At Once";

void SaveDocument(char letter, int round)
{
    const NumberedItems list(kSaversKey);
    const Items stored = list.Load().first;
    Items items;
    for (int item = 1; item <= kItemsOfADocument; ++item) {
        Item next{letter + std::to_string(item), 1000 * letter + round, "round " + std::to_string(round)};
        const auto namesake = std::ranges::find_if(stored, [&](const Item& held) { return held.Name == next.Name; });
        if (namesake != stored.end()) {
            next.StoredNumber = namesake->StoredNumber;
            next.StoredSum = namesake->StoredSum;
        }
        items.push_back(next);
    }
    EXPECT_TRUE(list.Save(items)) << letter << round;
}

// A list that one save stored whole, or none.
void ExpectOneSavedList(const Items& items)
{
    if (items.empty())
        return;
    ASSERT_EQ(items.size(), static_cast<size_t>(kItemsOfADocument));
    for (size_t item = 0; item < items.size(); ++item) {
        EXPECT_EQ(items[item].Name, items[0].Name.substr(0, 1) + std::to_string(item + 1));
        EXPECT_EQ(items[item].Data, items[0].Data);
    }
}

// Loads the list over and over while `saving`, checking each load.
std::thread StartReader(const std::atomic<bool>& saving)
{
    return std::thread([&saving] {
        while (saving)
            ExpectOneSavedList(NumberedItems(kSaversKey).Load().first);
    });
}

using NumberedEntriesSavedAtOnce = RegistryFixture;

TEST_F(NumberedEntriesSavedAtOnce, OnTwoThreadsLeaveOneListWholeAndEveryLoadSeesOne)
{
    std::atomic<bool> saving = true;
    std::thread reader = StartReader(saving);
    std::vector<std::thread> savers;
    for (const char letter : {'A', 'B'}) {
        savers.emplace_back([letter] {
            for (int round = 0; round < kRoundsOfASaver; ++round)
                SaveDocument(letter, round);
        });
    }
    for (std::thread& saver : savers)
        saver.join();
    saving = false;
    reader.join();
    ExpectOneSavedList(NumberedItems(kSaversKey).Load().first);
}

// The test program started again, for one test of its own.
SECOND_PROCESS_BODY(NumberedEntriesOfAnotherProcess, SaveTheirDocumentOverAndOver)
{
    for (int round = 0; round < kRoundsOfASaver; ++round)
        SaveDocument('B', round);
    RegistryKey::User().SetNumber(L"Saved At Once By Another", kRoundsOfASaver);
}

TEST_F(NumberedEntriesSavedAtOnce, InTwoProcessesLeaveOneListWholeAndEveryLoadSeesOne)
{
    SecondProcess other("NumberedEntriesOfAnotherProcess.SaveTheirDocumentOverAndOver", L"");

    std::atomic<bool> saving = true;
    std::thread reader = StartReader(saving);
    for (int round = 0; round < kRoundsOfASaver; ++round)
        SaveDocument('A', round);
    const std::optional<DWORD> exitCode = other.Wait();
    saving = false;
    reader.join();
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(user.Number(L"Saved At Once By Another"), static_cast<DWORD>(kRoundsOfASaver));
    ExpectOneSavedList(NumberedItems(kSaversKey).Load().first);
}

}  // namespace
