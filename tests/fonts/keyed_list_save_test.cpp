// Every list that keeps a key per record, saved over what is stored while the registry refuses one key or the save is
// cut off at one change: a fresh load then finds each record whole, and the next save leaves the form of a fresh one.
#include "fonts/alias/alias_font_list.h"
#include "fonts/charsets/custom_char_set_list.h"
#include "fonts/datafonts/data_font_list.h"
#include "fonts/datafonts/rfid_font.h"
#include "fonts/optional/optional_font_list.h"

#include "common/text.h"
#include "font_fixture.h"
#include "services/key_names.h"
#include "services/stored_lock.h"
#include "support/registry_faults.h"
#include "support/save_faults.h"
#include "support/second_process.h"
#include "support/test_installation.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <thread>

namespace {

// A record as the tests see it: its name and the version of its content; -1 when its fields are of two versions.
struct Item {
    std::wstring Name;
    int Version = 0;
    auto operator<=>(const Item&) const = default;
};
using Items = std::vector<Item>;

std::wstring Tag(int version)
{
    return L"v" + std::to_wstring(version);
}

int VersionOf(const OString& first, const OString& second)
{
    return first == second && first.StartsWith("v") ? first.Mid(1).ToInt() : -1;
}

// One list, held as records that keep their stored keys, edited through items.
class KeyedList {
public:
    virtual ~KeyedList() = default;
    [[nodiscard]] virtual const wchar_t* Key() const = 0;
    // Whether a record's name is stored in its key's values, so that keys can hold each other's names.
    [[nodiscard]] virtual bool NamedInValues() const { return true; }
    [[nodiscard]] virtual const wchar_t* NameValue() const { return L"Name"; }
    virtual void Load(const PrinterModel& model) = 0;
    virtual bool Save(const PrinterModel& model) = 0;
    [[nodiscard]] virtual Items Get() const = 0;
    // Sets the records, in that order: each of an index of the list as it is keeps that record's stored key.
    virtual void Set(const std::vector<std::pair<int, Item>>& records) = 0;
};

template <typename List, typename Record>
class RecordList : public KeyedList {
public:
    void Load(const PrinterModel& model) override { m_list.LoadFromRegistry(model); }
    bool Save(const PrinterModel& model) override { return m_list.SaveToRegistry(model); }
    [[nodiscard]] Items Get() const override
    {
        Items items;
        for (const Record& record : m_list)
            items.push_back(ItemOf(record));
        return items;
    }
    void Set(const std::vector<std::pair<int, Item>>& records) override
    {
        std::vector<std::unique_ptr<Record>> kept;
        for (const auto& [index, item] : records) {
            auto record = index < 0 ? New() : Copy(m_list[index]);
            Fill(*record, item);
            kept.push_back(std::move(record));
        }
        m_list.Clear();
        for (auto& record : kept)
            Add(std::move(record));
    }

protected:
    virtual Item ItemOf(const Record& record) const = 0;
    virtual void Fill(Record& record, const Item& item) const = 0;
    virtual std::unique_ptr<Record> New() const = 0;
    virtual std::unique_ptr<Record> Copy(const Record& record) const = 0;
    virtual void Add(std::unique_ptr<Record> record) = 0;

    List m_list;
};

// The lists of records that can be copied.
template <typename List, typename Record>
class CopyableList : public RecordList<List, Record> {
protected:
    std::unique_ptr<Record> New() const override { return std::make_unique<Record>(); }
    std::unique_ptr<Record> Copy(const Record& record) const override { return std::make_unique<Record>(record); }
    void Add(std::unique_ptr<Record> record) override { this->m_list.Add(std::move(record)); }
};

class OptionalFonts : public CopyableList<OptionalFontList, OptionalFontInfo> {
    const wchar_t* Key() const override { return L"Optional Fonts"; }
    Item ItemOf(const OptionalFontInfo& font) const override
    {
        return {std::wstring(font.Name.WideView()), VersionOf(font.Description, font.Provider)};
    }
    void Fill(OptionalFontInfo& font, const Item& item) const override
    {
        font.Name = item.Name;
        font.Description = font.Provider = Tag(item.Version);
    }
};

class CharacterSets : public CopyableList<CustomCharSetList, CustomCharSetInfo> {
    const wchar_t* Key() const override { return L"Custom Character Sets"; }
    Item ItemOf(const CustomCharSetInfo& set) const override
    {
        const int table = set.EncodingTable.GetCount() > 1 ? set.EncodingTable[1] : 0;
        return {std::wstring(set.Name.WideView()), set.SourceCodePage == table ? set.SourceCodePage - 1000 : -1};
    }
    void Fill(CustomCharSetInfo& set, const Item& item) const override
    {
        set.Name = item.Name;
        set.SourceCodePage = static_cast<uint16_t>(1000 + item.Version);
        set.EncodingTable = CharacterTable{0, set.SourceCodePage};
        set.EncodingTable.SetSize(256);
    }
};

class AliasRecords : public CopyableList<AliasFontList, AliasFont> {
public:
    explicit AliasRecords(AliasFontKind kind) : m_kind(kind) {}
    const wchar_t* Key() const override
    {
        return m_kind == AliasFontKind::Alias ? L"Alias Fonts" : L"Font Substitutions";
    }
    bool NamedInValues() const override { return m_kind == AliasFontKind::Alias; }
    const wchar_t* NameValue() const override { return L"Source Name"; }

private:
    Item ItemOf(const AliasFont& font) const override
    {
        const OString scale = "v" + OString(static_cast<int>(font.ScaleX * 100 + 0.5f) - 100);
        return {std::wstring(font.GetKeyName().WideView()), VersionOf(font.TargetName, scale)};
    }
    void Fill(AliasFont& font, const Item& item) const override
    {
        font.Kind = m_kind;
        font.SourceName = m_kind == AliasFontKind::Alias ? OString(item.Name) : OString("Liberation Sans");
        font.FullName = m_kind == AliasFontKind::Alias ? OString() : OString(item.Name);
        font.TargetName = Tag(item.Version);
        font.ScaleX = 1.0f + static_cast<float>(item.Version) / 100;
    }

    AliasFontKind m_kind;
};

class DataFonts : public RecordList<DataFontList, DataFont> {
    const wchar_t* Key() const override { return L"Data Fonts"; }
    Item ItemOf(const DataFont& font) const override
    {
        return {std::wstring(font.GetName().WideView()), static_cast<int>(font.Resolution) - 300};
    }
    void Fill(DataFont& font, const Item& item) const override
    {
        font.SetNameQuoted(item.Name);
        font.Resolution = 300 + item.Version;
    }
    std::unique_ptr<DataFont> New() const override { return std::make_unique<DataFont_RFID>(); }
    std::unique_ptr<DataFont> Copy(const DataFont& font) const override { return font.Clone(); }
    void Add(std::unique_ptr<DataFont> font) override { m_list.AddOrReplace(std::move(font)); }
};

struct ListKind {
    const char* What;
    std::function<std::unique_ptr<KeyedList>()> Make;
};

const ListKind kLists[] = {
    {"optional fonts", [] { return std::make_unique<OptionalFonts>(); }},
    {"character sets", [] { return std::make_unique<CharacterSets>(); }},
    {"aliases", [] { return std::make_unique<AliasRecords>(AliasFontKind::Alias); }},
    {"substitutions", [] { return std::make_unique<AliasRecords>(AliasFontKind::Substitution); }},
    {"data fonts", [] { return std::make_unique<DataFonts>(); }},
};

const Items kStored = {{L"Alpha", 1}, {L"Beta", 1}, {L"Gamma", 1}};

// A stored list, the keys edited by hand, and what the person then makes of it.
struct Change {
    const char* What;
    // The key of each record takes the name of the record this many places further on: 1 for a ring of two...
    int RingShift;
    // Each is an index into the loaded list (-1 for a new record) and what the record becomes.
    std::vector<std::pair<int, Item>> Edit;
    Items Stored = kStored;
};

const Change kChanges[] = {
    {"a record added before the stored ones",
     0,
     {{-1, {L"Aardvark", 2}}, {0, {L"Alpha", 1}}, {1, {L"Beta", 1}}, {2, {L"Gamma", 1}}}},
    {"one deleted from the middle", 0, {{0, {L"Alpha", 1}}, {2, {L"Gamma", 1}}}},
    {"a rename", 0, {{0, {L"Alpha", 1}}, {1, {L"Delta", 2}}, {2, {L"Gamma", 1}}}},
    {"a rename in letter case only", 0, {{0, {L"Alpha", 1}}, {1, {L"BETA", 2}}, {2, {L"Gamma", 1}}}},
    {"a ring of two", 1, {}},
    {"a ring of three", 2, {}},
    {"one deleted and a later one renamed", 0, {{1, {L"Omega", 2}}, {2, {L"Gamma", 1}}}},
    {"a chain of renames", 0, {{0, {L"Alpha", 1}}, {1, {L"Gamma", 2}}, {2, {L"Delta", 2}}}},
    {"the order turned round", 0, {{2, {L"Gamma", 2}}, {1, {L"Beta", 1}}, {0, {L"Alpha", 2}}}},
    {"a rename with a move", 0, {{1, {L"Beta", 1}}, {2, {L"Gamma", 1}}, {0, {L"Zeta", 2}}}},
    // Both names sort above the staging keys: the second goes up from its staging key into the place just before the
    // first, where a single rename loses the first.
    {"names beyond the staging keys",
     0,
     {{0, {L"Alpha", 1}}, {1, {L"Beta", 1}}, {2, {L"\u00D6l", 2}}, {-1, {L"\u00C9lan", 2}}}},
    // "~10" goes aside to the name of the first staging key and a digit, which sorts right after it.
    {"a changed record between the staging key and the name of its place aside",
     0,
     {{0, {L"Alpha", 1}}, {1, {L"~10", 2}}, {2, {L"~2", 1}}},
     {{L"Alpha", 1}, {L"~10", 1}, {L"~2", 1}}},
};

using Dump = std::map<std::wstring, StoredValues>;

class KeyedLists : public FontFixture, public testing::WithParamInterface<ListKind> {
protected:
    RegistryKey ListKey() { return DataKey(m_list->Key()); }
    std::wstring FullName() { return L"HKEY_LOCAL_MACHINE\\" + ListKey().Path(); }

    Dump Stored()
    {
        Dump dump;
        for (const std::wstring& name : ListKey().Subkeys()) {
            dump[name] = ValuesOf(ListKey() / name);
            EXPECT_EQ((ListKey() / name).Subkeys(), Names()) << ToUtf8(name);
        }
        return dump;
    }

    // What a printer that never had the list stores for these records.
    Dump FreshForm(const Items& items)
    {
        ListKey().Delete();
        const std::unique_ptr<KeyedList> fresh = GetParam().Make();
        std::vector<std::pair<int, Item>> records;
        for (const Item& item : items)
            records.emplace_back(-1, item);
        fresh->Set(records);
        EXPECT_TRUE(fresh->Save(Model()));
        return Stored();
    }

    Items Loaded()
    {
        const std::unique_ptr<KeyedList> loaded = GetParam().Make();
        loaded->Load(Model());
        return loaded->Get();
    }

    // Stores the list, edits its keys by hand, loads it into m_list and makes the change. Returns what was stored.
    Items SetUp(const Change& change)
    {
        m_list = GetParam().Make();
        ListKey().Delete();
        FreshForm(change.Stored);
        if (change.RingShift) {
            const Names keys = ListKey().Subkeys();
            for (size_t key = 0; key < keys.size(); ++key) {
                const Item& next = change.Stored[(key + change.RingShift) % change.Stored.size()];
                (ListKey() / keys[key]).SetText(m_list->NameValue(), next.Name);
            }
        }
        m_list->Load(Model());
        const Items stored = m_list->Get();
        if (change.Edit.empty()) {
            std::vector<std::pair<int, Item>> same;
            for (size_t index = 0; index < stored.size(); ++index)
                same.emplace_back(static_cast<int>(index), stored[index]);
            m_list->Set(same);
        } else {
            m_list->Set(change.Edit);
        }
        m_saved = m_list->Get();
        return stored;
    }

    // What a load finds after a save that failed: each record that the list keeps, once, as stored or as saved, and
    // nothing that was neither.
    void ExpectWholeRecords(const Change& change, const Items& stored, const Items& loaded)
    {
        std::set<std::wstring> names;
        for (const Item& item : loaded) {
            EXPECT_TRUE(names.insert(std::wstring(FoldKeyName(item.Name))).second) << "twice: " << ToUtf8(item.Name);
            const bool known = std::ranges::count(stored, item) || std::ranges::count(m_saved, item);
            EXPECT_TRUE(known) << "foreign: " << ToUtf8(item.Name) << " v" << item.Version;
        }
        const auto edit = change.Edit;
        for (size_t index = 0; index < m_saved.size(); ++index) {
            const int from = edit.empty() ? static_cast<int>(index) : edit[index].first;
            if (from < 0)
                continue;
            const bool found = std::ranges::count(loaded, stored[from]) || std::ranges::count(loaded, m_saved[index]);
            EXPECT_TRUE(found) << "lost: " << ToUtf8(stored[from].Name);
        }
    }

    // After a failed save, a save of what the load finds, or of the list itself, stores exactly that.
    void ExpectNextSaveStores(KeyedList& list)
    {
        ASSERT_TRUE(list.Save(Model()));
        const Dump stored = Stored();
        EXPECT_EQ(stored, FreshForm(list.Get()));
    }

    template <typename MakeFault>
    bool TryFault(const Change& change, MakeFault makeFault, bool saveTheLoadedList)
    {
        const Items stored = SetUp(change);
        auto fault = makeFault();
        const bool saved = m_list->Save(Model());
        const bool met = fault->Met();
        fault.reset();
        if (!met) {
            EXPECT_TRUE(saved);
            EXPECT_EQ(Stored(), FreshForm(m_saved));
            return false;
        }
        EXPECT_FALSE(saved) << "a save that met a refusal reports success";
        const std::unique_ptr<KeyedList> loaded = GetParam().Make();
        loaded->Load(Model());
        ExpectWholeRecords(change, stored, loaded->Get());
        ExpectNextSaveStores(saveTheLoadedList ? *loaded : *m_list);
        return true;
    }

    std::unique_ptr<KeyedList> m_list;
    Items m_saved;
};

bool Applies(const ListKind& list, const Change& change)
{
    return change.RingShift == 0 || list.Make()->NamedInValues();
}

TEST_P(KeyedLists, LoadWholeAfterASaveStoppedAtAnyChange)
{
    for (const Change& change : kChanges) {
        if (!Applies(GetParam(), change))
            continue;
        SCOPED_TRACE(change.What);
        ForEachChangePoint(300, [&](int point) {
            SCOPED_TRACE("stopped at change " + std::to_string(point));
            return TryFault(
                change, [point] { return StopChangesAt(point); }, true);
        });
    }
}

TEST_P(KeyedLists, LoseNothingWhenOneKeyIsRefused)
{
    constexpr unsigned kKinds[] = {kSetValue, kDeleteValue, kCreateKey, kDeleteKey, kRenameKey, kAnyChange};
    for (const Change& change : kChanges) {
        if (!Applies(GetParam(), change))
            continue;
        SCOPED_TRACE(change.What);
        SetUp(change);
        const std::vector<std::wstring> keys = KeysChangedBy([&] { EXPECT_TRUE(m_list->Save(Model())); });
        for (const std::wstring& key : keys) {
            for (const unsigned kinds : kKinds) {
                SCOPED_TRACE(ToUtf8(key) + ", changes " + std::to_string(kinds));
                TryFault(
                    change, [&] { return RefuseChangesOfKey(key, kinds); }, false);
            }
            SCOPED_TRACE(ToUtf8(key) + ", its first value");
            TryFault(
                change, [&] { return RefuseFirstValueOfKey(key); }, false);
        }
    }
}

TEST_P(KeyedLists, AreNotWrittenAgainWhenUnchanged)
{
    SetUp(kChanges[2]);
    ASSERT_TRUE(m_list->Save(Model()));
    m_list->Load(Model());
    EXPECT_EQ(KeysChangedBy([&] { EXPECT_TRUE(m_list->Save(Model())); }), std::vector<std::wstring>());
}

Items Sorted(Items items)
{
    std::ranges::sort(items);
    return items;
}

// A save and a load list the list's keys a few times, not once for each record, so that twice the records cost twice
// the time: a thousand keys put in place one by one, each listing all of them, took ten times the writes, and a
// thousand stored records rewritten or renamed, each setting aside or moving a key after listing all of them, a minute.
TEST_P(KeyedLists, ListTheirKeysAFewTimesWhateverTheirLength)
{
    struct Edit {
        const char* What;
        std::function<Item(const Item&)> Change;  // of each stored record; none for a list saved where none is stored
    };
    const Edit kEdits[] = {
        {"a new list", nullptr},
        {"every stored record rewritten",
         [](const Item& item) {
             return Item{item.Name, item.Version + 1};
         }},
        // Each name sorts after its stored one, so that each key goes upwards among its siblings.
        {"every stored record renamed",
         [](const Item& item) {
             return Item{L"Renamed" + item.Name.substr(item.Name.find(L' ')), item.Version};
         }},
    };
    const auto listingsOfASaveAndALoad = [&](const Edit& edit, int length) {
        m_list = GetParam().Make();
        ListKey().Delete();
        std::vector<std::pair<int, Item>> records;
        for (int record = 0; record < length; ++record)
            records.emplace_back(-1, Item{L"Record " + std::to_wstring(100 + record), 1});
        m_list->Set(records);
        if (edit.Change) {
            EXPECT_TRUE(m_list->Save(Model()));
            m_list->Load(Model());
            const Items stored = m_list->Get();
            std::vector<std::pair<int, Item>> changed;
            for (size_t index = 0; index < stored.size(); ++index)
                changed.emplace_back(static_cast<int>(index), edit.Change(stored[index]));
            m_list->Set(changed);
        }
        int listed = 0;
        const auto counting = REDIRECT_IMPORT(GetModuleHandleW(nullptr), RegEnumKeyW, [&](auto original, auto... rest) {
            ++listed;
            return original(rest...);
        });
        EXPECT_TRUE(m_list->Save(Model()));
        EXPECT_EQ(Sorted(Loaded()), Sorted(m_list->Get()));
        return listed;
    };
    for (const Edit& edit : kEdits) {
        SCOPED_TRACE(edit.What);
        const int shortList = listingsOfASaveAndALoad(edit, 20);
        EXPECT_LE(listingsOfASaveAndALoad(edit, 40), 2 * shortList);
    }
}

// Two savers of one list at once leave the list of one of them.
TEST_P(KeyedLists, TwoSaversAtOnceLeaveOneListWhole)
{
    SetUp(kChanges[0]);
    for (int round = 0; round < 10; ++round) {
        const std::unique_ptr<KeyedList> first = GetParam().Make();
        const std::unique_ptr<KeyedList> second = GetParam().Make();
        first->Load(Model());
        second->Load(Model());
        first->Set({{-1, {L"One", round}}, {-1, {L"Two", round}}, {-1, {L"Three", round}}});
        second->Set({{-1, {L"Four", round}}, {-1, {L"Five", round}}});
        std::thread other([&] { EXPECT_TRUE(second->Save(Model())); });
        EXPECT_TRUE(first->Save(Model()));
        other.join();
        const auto sorted = [](Items items) {
            std::ranges::sort(items);
            return items;
        };
        const Items loaded = sorted(Loaded());
        EXPECT_TRUE(loaded == sorted(first->Get()) || loaded == sorted(second->Get())) << "round " << round;
    }
}

// The lists that two savers store in turn, each with all its records of one version.
const Names kFirstSaversNames = {L"One", L"Three", L"Two"};
const Names kSecondSaversNames = {L"Five", L"Four"};

std::vector<std::pair<int, Item>> NewRecords(const Names& names, int version)
{
    std::vector<std::pair<int, Item>> records;
    for (const std::wstring& name : names)
        records.push_back({-1, {name, version}});
    return records;
}

std::string Described(const Items& items)
{
    std::string text;
    for (const Item& item : items)
        text += ToUtf8(item.Name) + " v" + std::to_string(item.Version) + "; ";
    return text;
}

// Whether a load holds the list of one save whole: all of one saver's names, each of the version that save gave.
bool IsOneSaversList(const Items& items)
{
    Names names;
    for (const Item& item : Sorted(items))
        names.push_back(item.Name);
    return (names == kFirstSaversNames || names == kSecondSaversNames) && items.front().Version >= 0 &&
           std::ranges::all_of(items, [&](const Item& item) { return item.Version == items.front().Version; });
}

// While the result lives, a wait of this process for a list's lock that is not met at once first sets `blocked`.
[[nodiscard]] std::shared_ptr<void> ReportWaitsForLocks(HANDLE blocked)
{
    return REDIRECT_IMPORT(GetModuleHandleW(nullptr), WaitForSingleObject,
                           [blocked](auto original, HANDLE object, DWORD milliseconds) {
                               if (milliseconds != StoredLock::kWaitMilliseconds)
                                   return original(object, milliseconds);
                               const DWORD now = original(object, 0);
                               if (now != WAIT_TIMEOUT)
                                   return now;
                               SetEvent(blocked);
                               return original(object, milliseconds);
                           });
}

// Saves the list; just before its change numbered `point`, on the saving thread, runs `beside`, which starts another
// load or save and returns once that has ended or waits for the lock. Whether the save got that far.
bool SaveWithAnotherAt(int point, KeyedList& list, const PrinterModel& model, const std::function<void()>& beside)
{
    const DWORD saver = GetCurrentThreadId();
    bool reached = false;
    const RegistryFault hook(GetModuleHandleW(nullptr), [&](const RegistryChange&, int number) {
        if (GetCurrentThreadId() == saver && number == point && !reached) {
            reached = true;
            beside();
        }
        return false;
    });
    EXPECT_TRUE(list.Save(model)) << "the save beside another failed";
    return reached;
}

// The one of two events that is set first: 0 or 1; -1 when neither is within the bound.
int FirstOf(HANDLE first, HANDLE second)
{
    const HANDLE events[] = {first, second};
    const DWORD woken = WaitForMultipleObjects(2, events, FALSE, 30'000);
    return woken < WAIT_OBJECT_0 + 2 ? static_cast<int>(woken - WAIT_OBJECT_0) : -1;
}

// A load that starts while a save is under way, at any of its changes, finds the list as it was before or after it.
TEST_P(KeyedLists, ALoadBesideASaveFindsTheListBeforeOrAfterIt)
{
    SetUp(kChanges[0]);
    const UniqueHandle blocked(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    const UniqueHandle loaded(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    const std::shared_ptr<void> waits = ReportWaitsForLocks(blocked.Get());
    ForEachChangePoint(300, [&](int point) {
        SCOPED_TRACE("a load at change " + std::to_string(point));
        const std::unique_ptr<KeyedList> list = GetParam().Make();
        list->Load(Model());
        const Items before = list->Get();
        list->Set(NewRecords(point % 2 ? kSecondSaversNames : kFirstSaversNames, point));
        Items seen;
        std::thread reader;
        const bool reached = SaveWithAnotherAt(point, *list, Model(), [&] {
            reader = std::thread([&] {
                seen = Loaded();
                SetEvent(loaded.Get());
            });
            EXPECT_NE(FirstOf(blocked.Get(), loaded.Get()), -1);
        });
        if (reader.joinable())
            reader.join();
        if (reached) {
            EXPECT_TRUE(Sorted(seen) == Sorted(before) || Sorted(seen) == Sorted(list->Get())) << Described(seen);
        }
        return reached;
    });
}

std::wstring SaversEvent(const std::wstring& process, const wchar_t* what)
{
    return L"Local\\keyed list savers " + process + L" " + what;
}

// Started by ASaveInAnotherProcessBesideASaveLeavesOneListWhole: each time the first process says so, saves the second
// saver's list into the list that the argument names ("data fonts|<the first process's id>").
SECOND_PROCESS_BODY(KeyedListSavers, SaveWhenToldAsASecondProcess)
{
    const size_t bar = argument.find(L'|');
    const std::wstring what = argument.substr(0, bar);
    const std::wstring first = argument.substr(bar + 1);
    const auto kind = std::ranges::find_if(kLists, [&](const ListKind& list) { return FromUtf8(list.What) == what; });
    ASSERT_NE(kind, std::end(kLists));
    const UniqueModule library(LoadLibraryW((InstalledDriverFolder() / kBlankDriverLibrary).c_str()));
    SetModuleInstance(library.Get());
    const std::unique_ptr<PrinterModel> model = PrinterModel::Create(PrinterInfo(OString(kLabel1.Name)));
    const auto open = [&](const wchar_t* name) {
        return UniqueHandle(OpenEventW(EVENT_ALL_ACCESS, FALSE, SaversEvent(first, name).c_str()));
    };
    const UniqueHandle go = open(L"go"), quit = open(L"quit"), blocked = open(L"blocked"), saved = open(L"saved");
    ASSERT_TRUE(go && quit && blocked && saved);
    const std::shared_ptr<void> waits = ReportWaitsForLocks(blocked.Get());
    for (int round = 0;; ++round) {
        const int woken = FirstOf(go.Get(), quit.Get());
        ASSERT_NE(woken, -1);
        if (woken == 1)
            return;
        const std::unique_ptr<KeyedList> list = kind->Make();
        list->Load(*model);
        list->Set(NewRecords(kSecondSaversNames, round));
        EXPECT_TRUE(list->Save(*model)) << "round " << round;
        SetEvent(saved.Get());
    }
}

// Another process saves the list while this one saves it, starting at each of this save's changes in turn: both saves
// succeed, and the list is then that of one of them, whole.
TEST_P(KeyedLists, ASaveInAnotherProcessBesideASaveLeavesOneListWhole)
{
    SetUp(kChanges[0]);
    const std::wstring process = std::to_wstring(GetCurrentProcessId());
    const auto make = [&](const wchar_t* name) {
        return UniqueHandle(CreateEventW(nullptr, FALSE, FALSE, SaversEvent(process, name).c_str()));
    };
    const UniqueHandle go = make(L"go"), quit = make(L"quit"), blocked = make(L"blocked"), saved = make(L"saved");
    const SecondProcess other("KeyedListSavers.SaveWhenToldAsASecondProcess",
                              FromUtf8(GetParam().What) + L"|" + process);
    ForEachChangePoint(300, [&](int point) {
        SCOPED_TRACE("the other save at change " + std::to_string(point));
        const std::unique_ptr<KeyedList> list = GetParam().Make();
        list->Load(Model());
        list->Set(NewRecords(kFirstSaversNames, point));
        bool otherSaved = false;
        const bool reached = SaveWithAnotherAt(point, *list, Model(), [&] {
            SetEvent(go.Get());
            const int first = FirstOf(blocked.Get(), saved.Get());
            EXPECT_NE(first, -1);
            otherSaved = first == 1;
        });
        if (reached && !otherSaved) {
            EXPECT_EQ(FirstOf(saved.Get(), saved.Get()), 0);
        }
        const Items loaded = Loaded();
        EXPECT_TRUE(IsOneSaversList(loaded)) << Described(loaded);
        return reached && !HasFailure();
    });
    SetEvent(quit.Get());
    EXPECT_EQ(other.Wait(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryKeyedList, KeyedLists, testing::ValuesIn(kLists),
                         [](const testing::TestParamInfo<ListKind>& info) {
                             std::string name;
                             for (const char* text = info.param.What; *text; ++text) {
                                 if (*text != ' ')
                                     name += *text;
                             }
                             return name;
                         });

}  // namespace
