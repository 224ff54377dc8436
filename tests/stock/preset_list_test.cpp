// Presets: finding the one of a device mode, and their three stored forms.
#include "stock/preset_list.h"

#include "model/printer_key.h"
#include "services/numbered_entries.h"
#include "stock/stock_fixture.h"
#include "support/registry_faults.h"
#include "support/save_faults.h"

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The form of a variable part in a binary record: its length, then its bytes. An empty text is a
// length of 0 alone.
std::string Counted(const std::string& bytes)
{
    return Longs({static_cast<int64_t>(bytes.size())}) + bytes;
}

class Presets : public StockFixture {
protected:
    // Valid settings that can be recognised by their number of copies.
    [[nodiscard]] DevModeBuffer Settings(uint16_t copies = 1) const
    {
        DevModeBuffer devMode = DefaultsOf(m_model);
        devMode.SetCopies(copies);
        devMode.Validate(m_model);
        return devMode;
    }

    // The settings part of a record: the tag, the length and the device mode. In a binary file the
    // counted name and description follow, which the tests append themselves.
    [[nodiscard]] std::string RecordOf(uint16_t copies) const { return "DM32" + Counted(BytesOf(Settings(copies))); }

    // The list owns the preset, and the pointer returned is for further edits. It is good only
    // until the preset is removed or another of the same name replaces it.
    Preset* Add(const OString& name, const DevModeBuffer& devMode, uint32_t flags = 0)
    {
        auto preset = std::make_unique<Preset>();
        preset->CopyDevMode(devMode.Get());
        preset->SetName(name);
        preset->Flags = flags;
        return m_list.AddReplacing(std::move(preset));
    }

    // The preset must be in the list, as the result of the search is not checked.
    [[nodiscard]] int CopiesOf(const OString& name) const { return m_list.FindByName(name)->GetDevMode().GetCopies(); }

    // Members are initialised in this order, so the printer is opened before its key is named.
    const PrinterModel& m_model = Open(kLabel1);
    const RegistryKey m_key = RegistryKey::PrinterData(kLabel1.Name) / L"Presets";
    PresetList m_list;
};

TEST_F(Presets, AreToldApartByNameChecksumUntilTheSettingsAreEdited)
{
    DevModeBuffer devMode = Settings();
    devMode.SetOrientation(Orientation::Landscape);
    const Preset* current = Add("Current", Settings(), Preset::kCurrentSettings);
    const Preset* defaults = Add("Defaults", Settings(), Preset::kModelDefaults);
    const Preset* first = Add("First", devMode);
    const Preset* twin = Add("Twin", devMode);

    // First and Twin have the same settings, and without a name checksum the earlier one is found.
    EXPECT_EQ(m_list.FindForDevMode(devMode), first);
    devMode.SetNameChecksum(L"Twin");
    EXPECT_EQ(m_list.FindForDevMode(devMode), twin);
    devMode.SetNegativeImage(true);
    // The edited settings match no preset any more, so the entry for the current settings stands
    // for them, although the checksum still names Twin.
    EXPECT_EQ(m_list.FindForDevMode(devMode), current);
    // Current and Defaults hold these settings alike; the model defaults are the ones found.
    EXPECT_EQ(m_list.FindForDevMode(Settings()), defaults);
}

TEST_F(Presets, SavingFewerDeletesTheLeftOverEntries)
{
    Add("Built in", Settings(), Preset::kCurrentSettings);
    for (const char* name : {"E", "D", "C", "B", "A"})
        Add(name, Settings())->SetDescription("About it");
    m_list.SaveToRegistry(m_model);
    // Entries are numbered in list order, so A, added last, has number 5. The built-in entry takes
    // no number.
    EXPECT_EQ(m_key.Text(L"Preset 05: Name"), L"A");
    EXPECT_EQ(m_key.Text(L"Preset 05: Description"), L"About it");
    EXPECT_EQ(m_key.Binary(L"Preset 05: DEVMODE"), BytesOf(m_list.GetTail()->GetDevMode()));

    m_list.LoadFromRegistry(m_model);
    // Loading sorts by name, whatever the order of the stored numbers.
    EXPECT_EQ(NamesOf(m_list), (Names{L"A", L"B", L"C", L"D", L"E"}));
    m_list.RemoveIf([](const Preset& preset) { return preset.GetName() < "C"; });
    m_list.SaveToRegistry(m_model);
    EXPECT_EQ(m_key.Number(L"Total"), 3u);
    EXPECT_EQ(m_key.Text(L"Preset 03: Name"), L"E");
    // Name, description and device mode for each of three presets, and the total: 3 * 3 + 1.
    // Left-over entries would add to this.
    EXPECT_EQ(m_key.ValueNames().size(), 10u);
}

// A preset added before the stored ones moves each of them up a number. Wherever the save stops, every stored preset
// still loads, as it was or as it is now, and the next save stores the list.
TEST_F(Presets, ASaveStoppedHalfWayLosesNoStoredPreset)
{
    ForEachChangePoint(40, [&](int stop) {
        SCOPED_TRACE("stopped at change " + std::to_string(stop));
        // Loading from the deleted key empties the list, so each round starts from nothing.
        m_key.Delete();
        m_list.LoadFromRegistry(m_model);
        Add("B", Settings(2));
        Add("C", Settings(3));
        m_list.SaveToRegistry(m_model);
        Add("A", Settings(1));
        // Replaces the C with 3 copies, so the stored C differs from the one to be saved.
        Add("C", Settings(4));

        bool met = false;
        {
            // The fault lasts as long as this object. The inner block lifts it before anything is
            // loaded or saved again, so Met has to be asked inside.
            const auto fault = StopChangesAt(stop);
            m_list.SaveToRegistry(m_model);
            met = fault->Met();
        }
        EXPECT_EQ(m_list.HasUnsavedChanges(), met);
        // A separate list sees what the registry holds, untouched by what m_list remembers of its
        // save.
        PresetList stored;
        stored.LoadFromRegistry(m_model);
        const auto copiesOf = [&stored](const char* name) {
            const Preset* preset = stored.FindByName(name);
            return preset ? preset->GetDevMode().GetCopies() : 0;
        };
        EXPECT_EQ(copiesOf("B"), 2);
        // C may be found in either version, depending on whether the save came as far as its
        // entry.
        EXPECT_TRUE(copiesOf("C") == 3 || copiesOf("C") == 4);
        m_list.SaveToRegistry(m_model);
        stored.LoadFromRegistry(m_model);
        EXPECT_EQ(NamesOf(stored), (Names{L"A", L"B", L"C"}));
        EXPECT_EQ(copiesOf("A"), 1);
        EXPECT_EQ(copiesOf("C"), 4);
        EXPECT_EQ(m_key.Number(L"Total"), 3u);
        EXPECT_EQ(m_key.ValueNames().size(), 10u);
        // False once the save ran to its end before reaching the stop, when later stops would show
        // nothing new.
        return met;
    });
}

// Wherever the save stops, every stored preset still loads, as it was or as it is now, even one that was renamed and
// moves to another number; none loads with another one's description or settings; and a save of what loads leaves no
// spare. The stored presets are known by their copies, and their descriptions name them.
TEST_F(Presets, ASaveStoppedHalfWayLosesNoRenamedPresetAndMixesNone)
{
    // The numbers of copies tell versions apart: the second stored preset has 11, its edited form
    // 11 + 50 = 61, and an added one has 1.
    const auto copiesOf = [](size_t stored) { return static_cast<uint16_t>(10 + stored); };
    constexpr uint16_t kEdited = 50;
    constexpr uint16_t kAddedCopies = 1;
    const auto entriesOf = [](const PresetList& list) {
        MarkedEntries entries;
        for (const Preset& preset : list) {
            const int copies = preset.GetDevMode().GetCopies();
            const bool describesItself = preset.GetDescription() == OString::FromNumber(copies, 0);
            // A negative number marks a preset whose description belongs to other settings, which
            // is how a mixture shows.
            entries.emplace(preset.GetName().WideStr(), describesItself ? copies : -copies);
        }
        return entries;
    };
    for (const RenameAndMove& change : kRenamesAndMoves) {
        ForEachChangePoint(40, [&](int stop) {
            SCOPED_TRACE(std::string(change.About) + ", stopped at change " + std::to_string(stop));
            m_key.Delete();
            m_list.LoadFromRegistry(m_model);
            for (size_t stored = 0; stored < change.Stored.size(); ++stored)
                Add(change.Stored[stored], Settings(copiesOf(stored)))
                    ->SetDescription(OString::FromNumber(copiesOf(stored), 0));
            m_list.SaveToRegistry(m_model);
            m_list.LoadFromRegistry(m_model);
            // As the presets dialog edits them: in a copy of the list, which then takes the place of the list.
            PresetList edited;
            edited.CopyPresetsFrom(m_list);
            for (const char* name : change.Deleted)
                edited.Remove(edited.FindByName(name));
            Preset* renamed = edited.FindByName(change.From);
            // Read before the next line overwrites the settings it comes from.
            const auto copies = static_cast<uint16_t>(renamed->GetDevMode().GetCopies() + kEdited);
            renamed->CopyDevMode(Settings(copies).Get());
            renamed->SetName(change.To);
            renamed->SetDescription(OString::FromNumber(copies, 0));
            edited.Sort();
            m_list.CopyPresetsFrom(edited);
            // Added after the edited copy has taken over, so these presets have never been stored
            // or loaded.
            for (const char* name : change.Added)
                Add(name, Settings(kAddedCopies))->SetDescription(OString::FromNumber(kAddedCopies, 0));
            m_list.Sort();

            bool met = false;
            {
                const auto fault = StopChangesAt(stop);
                m_list.SaveToRegistry(m_model);
                met = fault->Met();
            }
            EXPECT_EQ(m_list.HasUnsavedChanges(), met);
            PresetList loaded;
            loaded.LoadFromRegistry(m_model);
            ExpectEveryKeptRecord(change, entriesOf(loaded), copiesOf, kEdited);
            ExpectNoMixedRecord(change, entriesOf(loaded), copiesOf, kEdited, kAddedCopies);
            if (!met) {
                // Without a fault, what loads must be the same list, not just contain the same
                // names.
                EXPECT_EQ(loaded.GetChecksum(0), m_list.GetChecksum(0));
                return false;
            }
            // Saves from the loaded list, as a new process would after the stop, with nothing left
            // of what m_list knew.
            loaded.SaveToRegistry(m_model);
            PresetList again;
            again.LoadFromRegistry(m_model);
            EXPECT_EQ(entriesOf(again), entriesOf(loaded));
            EXPECT_EQ(m_key.Number(L"Total"), static_cast<DWORD>(entriesOf(loaded).size()));
            // Three values for each preset and the total. A spare entry that the stopped save left
            // behind would make it more.
            EXPECT_EQ(m_key.ValueNames().size(), 3 * entriesOf(loaded).size() + 1);
            return true;
        });
    }
}

// A preset as the tests of refused and stopped saves know it: its name and a mark that its number of copies and its
// description both carry, so that a preset with the settings of one version and the description of another shows.
struct MarkedPreset {
    std::wstring Name;
    int Mark = 0;  // -1 when the settings and the description are of two versions
    // Compares the name and then the mark, and also supplies the equality that comparing whole
    // lists needs.
    auto operator<=>(const MarkedPreset&) const = default;
};
using MarkedPresets = std::vector<MarkedPreset>;

// A stored list and what the person makes of it: each saved preset continues the stored one of that index (-1: new).
struct PresetChange {
    // Serves as the name of the test instance, so it must be different for each change.
    const char* About;
    MarkedPresets Stored;
    std::vector<std::pair<int, MarkedPreset>> Saved;
};

// A stored index that no saved preset refers to is deleted, such as 1 in "one deleted from the
// middle". In "a ring of two", A becomes C and sorts after B, so the two exchange numbers and each
// needs the place that the other still occupies. A mark of -2 keeps the settings of 2 but changes
// the description.
const PresetChange kPresetChanges[] = {
    {"one added before the stored ones", {{L"B", 1}, {L"C", 2}}, {{-1, {L"A", 10}}, {0, {L"B", 1}}, {1, {L"C", 2}}}},
    {"one deleted from the middle", {{L"A", 1}, {L"B", 2}, {L"C", 3}}, {{0, {L"A", 1}}, {2, {L"C", 3}}}},
    {"a rename", {{L"A", 1}, {L"B", 2}, {L"C", 3}}, {{0, {L"A", 1}}, {1, {L"Bb", 12}}, {2, {L"C", 3}}}},
    {"a rename in letter case only",
     {{L"A", 1}, {L"Bee", 2}, {L"C", 3}},
     {{0, {L"A", 1}}, {1, {L"BEE", 12}}, {2, {L"C", 3}}}},
    {"a description changed alone", {{L"A", 1}, {L"B", 2}}, {{0, {L"A", 1}}, {1, {L"B", -2}}}},
    {"a ring of two", {{L"A", 1}, {L"B", 2}}, {{0, {L"C", 11}}, {1, {L"B", 2}}}},
    {"a ring of three", {{L"A", 1}, {L"B", 2}, {L"C", 3}}, {{0, {L"Z", 11}}, {1, {L"B", 2}}, {2, {L"C", 3}}}},
    {"a rename with a move",
     {{L"A", 1}, {L"B", 2}, {L"C", 3}, {L"D", 4}},
     {{0, {L"A", 1}}, {1, {L"Z", 12}}, {2, {L"C", 3}}, {3, {L"D", 4}}}},
};

// Runs the Presets fixture once for each change. Begin brings the registry and m_list to the point
// just before the save, MarksOf reduces a list to what can be compared, and Stored and FreshFormOf
// compare the registry value by value.
class PresetSaveFaults : public Presets, public testing::WithParamInterface<PresetChange> {
protected:
    static MarkedPreset MarkOf(const Preset& preset)
    {
        const int copies = preset.GetDevMode().GetCopies();
        const OString description = preset.GetDescription();
        // Reads back what Fill wrote: 12 copies described as "12" give 12, and 2 copies described
        // as "other 2" give -2. Any other description gives -1000, which no change in the table
        // uses, so a mixed preset never matches.
        const int mark = description == OString::FromNumber(copies, 0)              ? copies
                         : description == "other " + OString::FromNumber(copies, 0) ? -copies
                                                                                    : -1000;
        return {preset.GetName().WideStr(), mark};
    }

    static MarkedPresets MarksOf(const PresetList& list)
    {
        MarkedPresets marks;
        for (const Preset& preset : list)
            marks.push_back(MarkOf(preset));
        return marks;
    }

    // A negative mark keeps the settings of its positive one and describes them otherwise.
    void Fill(Preset& preset, const MarkedPreset& marked) const
    {
        // Mark -2 gives 2 copies, as mark 2 does; only the description differs.
        const auto copies = static_cast<uint16_t>(std::abs(marked.Mark));
        preset.CopyDevMode(Settings(copies).Get());
        preset.SetName(OString(marked.Name));
        preset.SetDescription((marked.Mark < 0 ? OString("other ") : OString()) + OString::FromNumber(copies, 0));
    }

    // The values of the list's key, one a line.
    [[nodiscard]] std::string Stored() const
    {
        std::string text;
        for (const std::wstring& name : m_key.ValueNames()) {
            const RegistryKey::Value value = *m_key.Get(name);
            // The type is written out too, so a value with the right bytes under the wrong type is
            // noticed.
            text += std::string(OString(name.c_str()).NarrowView()) + " " + std::to_string(value.Type) + ":";
            // Unsigned, so that bytes above 127 appear as 128 to 255 and not as negative numbers.
            for (const unsigned char byte : value.Data)
                text += " " + std::to_string(byte);
            text += "\n";
        }
        return text;
    }

    // What a printer that never had a preset stores for the list's presets.
    std::string FreshFormOf(const PresetList& list) const
    {
        // This destroys what the key holds, so the caller must have taken its own Stored text
        // before.
        m_key.Delete();
        PresetList fresh;
        for (const Preset& preset : list) {
            auto copy = std::make_unique<Preset>(preset);
            // A copied preset brings along the number of its stored entry. Set to 0, it is saved
            // like one that was never stored.
            copy->StoredNumber = 0;
            fresh.AddReplacing(std::move(copy));
        }
        fresh.SaveToRegistry(m_model);
        EXPECT_FALSE(fresh.HasUnsavedChanges());
        return Stored();
    }

    // Stores the change's presets, loads them, and makes the change as the presets dialog does: in a copy of the list,
    // which then takes the place of the list.
    void Begin(const PresetChange& change)
    {
        m_key.Delete();
        m_list.LoadFromRegistry(m_model);
        for (const MarkedPreset& marked : change.Stored)
            Fill(*Add(OString(marked.Name), Settings()), marked);
        m_list.SaveToRegistry(m_model);
        m_list.LoadFromRegistry(m_model);
        PresetList edited;
        edited.CopyPresetsFrom(m_list);
        // Looked up before any removal or rename, so that the indexes of the change keep pointing
        // at the right presets.
        std::vector<Preset*> stored;
        for (const MarkedPreset& marked : change.Stored)
            stored.push_back(edited.FindByName(OString(marked.Name)));
        for (size_t index = 0; index < stored.size(); ++index) {
            // Removing leaves a dangling pointer in `stored`, but the loop below follows only
            // indexes that a saved preset names, and those are kept.
            if (std::ranges::none_of(change.Saved, [&](const auto& saved) { return saved.first == int(index); }))
                edited.Remove(stored[index]);
        }
        for (const auto& [from, marked] : change.Saved) {
            if (from >= 0)
                Fill(*stored[from], marked);
        }
        edited.Sort();
        m_list.CopyPresetsFrom(edited);
        // New presets join the list after the copy has replaced it, with plain settings that Fill
        // then overwrites.
        for (const auto& [from, marked] : change.Saved) {
            if (from < 0)
                Fill(*Add(OString(marked.Name), Settings()), marked);
        }
        m_list.Sort();
    }

    // Each stored preset that the change keeps loads once, as stored or as saved; each preset that loads is one of
    // those, or a stored one that the change deletes.
    static void ExpectWholePresets(const PresetChange& change, const MarkedPresets& loaded)
    {
        ExpectWholeRecords(change, loaded, [](const MarkedPreset& record) { return OString(record.Name.c_str()); });
    }
};

// Whether the process ends before any change of the save, one change is refused, or the writes or deletions of the
// key are: a fresh load finds every stored preset whole, the list knows that it is not saved, and once the fault is
// lifted the next save leaves the form of a fresh printer's save.
TEST_P(PresetSaveFaults, LoseNoStoredPresetMixNoneAndLeaveTheFreshFormAfterwards)
{
    const PresetChange& change = GetParam();
    Begin(change);
    // One save without a fault finds out which keys it changes; these are the keys that the faults
    // then refuse.
    const std::vector<std::wstring> keys = KeysChangedBy([&] { m_list.SaveToRegistry(m_model); });
    ForEachSaveFault(80, keys, [&](const SaveFault& fault) {
        SCOPED_TRACE(fault.What);
        // The round before left the registry in the state of its last save, so the change is set
        // up afresh.
        Begin(change);
        // Taken before the save, as the measure for what loads when no fault was met.
        const MarkedPresets saved = MarksOf(m_list);
        bool met = false;
        {
            const auto refusal = fault.Make();
            m_list.SaveToRegistry(m_model);
            met = refusal->Met();
        }
        EXPECT_EQ(m_list.HasUnsavedChanges(), met);
        PresetList loaded;
        loaded.LoadFromRegistry(m_model);
        ExpectWholePresets(change, MarksOf(loaded));
        if (!met) {
            EXPECT_EQ(MarksOf(loaded), saved);
            return false;
        }
        // After a crash only what loads is left to save; otherwise the person's list is saved again.
        PresetList& next = fault.Stops ? loaded : m_list;
        next.SaveToRegistry(m_model);
        EXPECT_FALSE(next.HasUnsavedChanges());
        // Taken now, because FreshFormOf deletes the key that this text describes.
        const std::string stored = Stored();
        PresetList again;
        again.LoadFromRegistry(m_model);
        EXPECT_EQ(MarksOf(again), MarksOf(next));
        EXPECT_EQ(stored, FreshFormOf(next));
        return true;
    });
}

// The test framework accepts only letters, digits and underscores in these names, so the
// description is converted first.
INSTANTIATE_TEST_SUITE_P(EveryChange, PresetSaveFaults, testing::ValuesIn(kPresetChanges),
                         [](const testing::TestParamInfo<PresetChange>& info) { return TestNameOf(info.param.About); });

TEST_F(Presets, AreSavedWheneverTheLastSaveDidNotStoreThem)
{
    Preset* preset = Add("A", Settings());
    preset->SetDescription(L"\u6807");
    m_list.SaveToRegistry(m_model);
    // Changed behind the list's back. The next save leaves it, which shows that a list without
    // changes is not written again.
    m_key.SetText(L"Preset 01: Name", L"Untouched");
    m_list.SaveToRegistry(m_model);
    EXPECT_EQ(m_key.Text(L"Preset 01: Name"), L"Untouched");

    // The two characters differ only as wide text, so a comparison of narrow text would miss this
    // edit and never store it.
    preset->SetDescription(L"\u7B7E");  // the same as narrow text
    {
        const auto readOnly = DenyWrites(m_key.Path());
        m_list.SaveToRegistry(m_model);
        // Makes sure that the save really failed; otherwise the check at the end would prove
        // nothing.
        ASSERT_EQ(m_key.Text(L"Preset 01: Description"), L"\u6807");
    }
    // Nothing was edited since the failed save, so that save must not have marked the preset as
    // stored.
    m_list.SaveToRegistry(m_model);
    EXPECT_EQ(m_key.Text(L"Preset 01: Description"), L"\u7B7E");
}

TEST_F(Presets, StoredDeviceModesAreTakenUnvalidatedUnlessCutShort)
{
    DevModeBuffer unvalidated = Settings();
    // Zero copies that are still zero after loading show that the settings were not validated on
    // the way.
    unvalidated.SetCopies(0);
    const std::string bytes = BytesOf(unvalidated);
    // Of the four entries, the first is far too short, the second lacks its last byte, the third
    // is missing and the fourth is whole. Neither a damaged nor a missing entry may end the
    // loading.
    m_key.SetNumber(L"Total", 4);
    m_key.SetBinary(L"Preset 01: DEVMODE", std::string(75, '\0'));
    m_key.SetBinary(L"Preset 02: DEVMODE", bytes.substr(0, bytes.size() - 1));
    m_key.SetBinary(L"Preset 04: DEVMODE", bytes);
    m_key.SetText(L"Preset 04: Name", L"Whole");

    m_list.LoadFromRegistry(m_model);
    ASSERT_EQ(NamesOf(m_list), Names{L"Whole"});
    EXPECT_EQ(CopiesOf("Whole"), 0);
}

TEST_F(Presets, ExportWritesOneRecordForEachStoredPreset)
{
    Add("Built in", Settings(), Preset::kModelDefaults);
    Preset* preset = Add("Fast", Settings(3));
    preset->SetDescription("speed=8");
    // 1516 is the size of a device mode here: 220 bytes of DEVMODEW and 1296 of private data.
    const std::string record = "DM32" + Longs({1516}) + BytesOf(preset->GetDevMode());
    const std::string text = TextOf(m_list, 1);
    // The built-in entry is not written. The description holds an equals sign of its own, so the
    // reader must divide the line at the first one.
    EXPECT_EQ(text, "<preset>\r\nName=Fast\r\nDescription=speed=8\r\nData=" + Packed(record) + "\r\n</preset>\r\n\r\n");

    PresetList imported;
    ASSERT_EQ(imported.ReadText(FileOf(text), m_model), 1);
    EXPECT_EQ(imported.GetChecksum(0), preset->GetChecksum(0));
}

// The presets page takes descriptions of several lines; a document record holds each field on one line.
TEST_F(Presets, ExportKeepsEveryFieldOnOneLine)
{
    Preset* preset = Add("Two\nlines", Settings(3));
    // Kept as it is, the second line would end the record and the third would pass for its
    // settings.
    preset->SetDescription("First\r\n</preset>\r\nData=\rlast");

    PresetList imported;
    ASSERT_EQ(imported.ReadText(FileOf(TextOf(m_list, 1)), m_model), 1);
    const Preset& back = *imported.GetHead();
    EXPECT_EQ(back.GetName(), OString("Two lines"));
    // Each line break becomes one space, whether it is a single character or a pair.
    EXPECT_EQ(back.GetDescription(), OString("First </preset> Data= last"));
    EXPECT_EQ(back.GetDevMode().GetCopies(), 3);
}

TEST_F(Presets, ImportSkipsForeignRecordsAndReplacesByName)
{
    Add("Kept", Settings());
    Add("Replaced", Settings());
    const auto body = [&](const std::string& name, uint16_t copies) {
        return "\r\nName=" + name + "\r\nData=" + Packed(RecordOf(copies)) + "\r\n";
    };
    // In turn: a record cut off by the next opening tag, a default one, one for another model,
    // another cut off, two complete ones of the same name, and one that the end of the file cuts
    // off.
    const std::string document = "<preset>" + body("Unclosed", 1) + "<preset default='TRUE'>" + body("Default", 1) +
                                 "</preset>\r\n" + "<preset model='Other'>" + body("Foreign", 1) + "</preset>\r\n" +
                                 "<preset>" + body("Unclosed", 1) + "<preset>" + body("Replaced", 2) + "</preset>\r\n" +
                                 "<preset>" + body("Replaced", 3) + "</preset>\r\n" + "<preset>" + body("Unclosed", 1);

    // Counts both records named Replaced, although the second replaces the preset of the first.
    EXPECT_EQ(m_list.ReadText(FileOf(document), m_model), 2);
    EXPECT_EQ(NamesOf(m_list), (Names{L"Kept", L"Replaced"}));
    EXPECT_EQ(CopiesOf("Replaced"), 3);
}

TEST_F(Presets, ImportedPresetsOfLikeSettingsAreToldApartByName)
{
    const auto record = [&](const std::string& name) {
        return "<preset>\r\nName=" + name + "\r\nData=" + Packed(RecordOf(2)) + "\r\n</preset>\r\n";
    };
    ASSERT_EQ(m_list.ReadText(FileOf(record("First") + record("Second")), m_model), 2);
    for (const wchar_t* name : {L"First", L"Second"}) {
        DevModeBuffer chosen = Settings(2);
        // The settings are alike and the record's data carries no name, so the import itself must
        // have put each preset's name checksum into its settings.
        chosen.SetNameChecksum(name);
        EXPECT_EQ(m_list.FindForDevMode(chosen)->GetName(), OString(name));
    }
}

TEST_F(Presets, ImportsRefuseRecordsWithoutAName)
{
    // Both text cases share this tail, whose settings are good, so the missing name is the one
    // reason to refuse the record.
    const std::string data = "\r\nData=" + Packed(RecordOf(2)) + "\r\n</preset>\r\n";
    const struct {
        std::string Contents;
        bool Binary;
    } cases[] = {
        {"<preset>\r\nDescription=Nameless" + data, false},
        {"<preset>\r\nName=" + data + "<preset>\r\nName=Kept" + data, false},
        {RecordOf(2) + Counted("") + Counted("Nameless") + RecordOf(3) + Counted("Kept") + Counted(""), true},
    };
    for (const auto& [contents, binary] : cases) {
        m_list.Clear();
        OFile& file = FileOf(contents);
        const int count = binary ? m_list.ReadBinary(file, m_model) : m_list.ReadText(file, m_model);
        EXPECT_EQ(NamesOf(m_list), count ? Names{L"Kept"} : Names{}) << contents;
        // A refused record is not counted, and in the cases with a second record it does not stop
        // the reading.
        EXPECT_EQ(count, contents.find("Kept") != std::string::npos ? 1 : 0) << contents;

        // What was accepted must also come back from the registry, where a preset is stored with
        // its name.
        m_list.SaveToRegistry(m_model);
        PresetList loaded;
        loaded.LoadFromRegistry(m_model);
        EXPECT_EQ(NamesOf(loaded), NamesOf(m_list)) << contents;
    }
}

TEST_F(Presets, ImportsNeverReplaceABuiltInEntry)
{
    Add("Current", Settings(), Preset::kCurrentSettings);
    const auto record = [&](const std::string& name) {
        return "<preset>\r\nName=" + name + "\r\nData=" + Packed(RecordOf(4)) + "\r\n</preset>\r\n";
    };
    // The record called Current is neither counted nor applied, as the single copy checked below
    // shows.
    EXPECT_EQ(m_list.ReadText(FileOf(record("Current") + record("Other")), m_model), 1);
    EXPECT_EQ(NamesOf(m_list), (Names{L"Current", L"Other"}));
    EXPECT_EQ(m_list.FindDefault(), m_list.GetHead());
    EXPECT_EQ(CopiesOf("Current"), 1);
}

TEST_F(Presets, MissingOrDamagedDataGivesValidatedDefaults)
{
    const std::string devMode = BytesOf(Settings(9));
    DevModeBuffer defaults = Settings();
    // A preset's settings carry the checksum of its name, so the expected bytes need it as well.
    defaults.SetNameChecksum(L"A");
    // In turn: no data, data that cannot be unpacked, a record cut off at 1000 bytes, a device
    // mode of 70 bytes, a length one byte short of 1516, and an unknown tag. The damaged records
    // ask for 9 copies, so anything taken from them would show.
    for (const std::string& line :
         {std::string(), std::string("Data=!"), "Data=" + Packed(RecordOf(9).substr(0, 1000)),
          "Data=" + Packed("DM32" + Counted(devMode.substr(0, 70))), "Data=" + Packed("DM32" + Longs({1515}) + devMode),
          "Data=" + Packed("XX32" + Counted(devMode))}) {
        // Each round replaces the preset A of the one before, so the head of the list is the new
        // one.
        ASSERT_EQ(m_list.ReadText(FileOf("<preset>\r\nName=A\r\n" + line + "\r\n</preset>\r\n"), m_model), 1);
        EXPECT_EQ(BytesOf(m_list.GetHead()->GetDevMode()), BytesOf(defaults)) << line;
    }
}

TEST_F(Presets, BinaryFileEndsAtTheFirstDamagedRecord)
{
    // A record is settings, name and description, each with its length.
    const std::string good = RecordOf(2) + Counted("Odd") + Counted("First") + RecordOf(3) + Counted("B") + Counted("");
    // After the good records come, in turn, nothing, an unknown tag, settings whose length runs
    // far past the end, and good settings whose name has such a length. The last one must not
    // leave a preset with 4 copies behind.
    for (const std::string& rest : {std::string(), "XX32" + Longs({0}), "DM32" + Longs({0xFFFFFFFF}) + "data",
                                    RecordOf(4) + Longs({0xFFFFFFFF}) + "name"}) {
        m_list.Clear();
        EXPECT_EQ(m_list.ReadBinary(FileOf(good + rest), m_model), 2);
        ASSERT_EQ(NamesOf(m_list), (Names{L"B", L"Odd"}));
        EXPECT_EQ(m_list.GetTail()->GetDescription(), "First");
        EXPECT_EQ(CopiesOf("B"), 3);
    }
}

TEST_F(Presets, SingleRecordIsNamedAfterItsPathUpToTheFirstDot)
{
    // The file ends after the settings, so there is no stored name and the path supplies one. The
    // first dot is in the folder v1.0, so the name ends at v1 and the file's own name is not part
    // of it.
    EXPECT_EQ(m_list.ReadBinary(FileOf(RecordOf(2), L"v1.0\\Fast.old.dm"), m_model), 1);
    EXPECT_EQ(NamesOf(m_list), Names{(ScratchFolder() / L"v1").wstring()});
}

TEST_F(Presets, OlderRecordsHoldAnsiDeviceModes)
{
    DevModeBuffer wide = Settings();
    wide.SetNegativeImage(true);
    DEVMODEA ansi{};
    strcpy(reinterpret_cast<char*>(ansi.dmDeviceName), "Elsewhere");
    ansi.dmSize = sizeof ansi;
    ansi.dmDriverExtra = 1296;
    // Only two fields are announced, yet the display frequency and the colour intent set below
    // must be carried over as well.
    ansi.dmFields = DM_COPIES | DM_ORIENTATION;
    ansi.dmOrientation = DMORIENT_LANDSCAPE;
    ansi.dmCopies = 6;
    ansi.dmDisplayFrequency = 60;
    ansi.dmICMIntent = DMICM_CONTRAST;

    Preset preset;
    // The narrow public part is followed by the private part of the wide device mode, which starts
    // at byte 220, the size of DEVMODEW. The conversion must therefore find the private data
    // behind a public part of another size.
    EXPECT_TRUE(preset.LoadDevMode(
        TextBytes("DM16" + Counted(std::string(AsText(AsBytes(ansi))) + BytesOf(wide).substr(220))), m_model));
    const DevModeBuffer& loaded = preset.GetDevMode();
    // The name of the model replaces the stored device name.
    EXPECT_STREQ(loaded.Get()->dmDeviceName, L"Label 1");
    EXPECT_EQ(loaded.GetOrientation(), Orientation::Landscape);
    EXPECT_EQ(loaded.GetCopies(), 6);
    EXPECT_EQ(loaded.Get()->dmDisplayFrequency, 60u);
    EXPECT_EQ(loaded.GetICMIntent(), 2u);
    // This setting comes from the private part, so it shows that those bytes were found at the
    // right place.
    EXPECT_TRUE(loaded.GetNegativeImage());
}

}  // namespace
