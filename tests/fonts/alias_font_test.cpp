// The aliases and substitutions in the registry and in settings documents.
#include "fonts/alias/alias_font_list.h"

#include "common/text.h"
#include "font_fixture.h"
#include "services/key_names.h"
#include "support/deny_writes.h"
#include "support/registry_faults.h"

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Runs an AliasFontList through the registry and through settings documents and compares what
// comes back. The one list holds both kinds of record, and each kind has its own registry key and
// its own text records. A record's key name comes from its source name for an alias and from its
// full name for a substitution, which is why the helpers take the kind and choose the field from
// it. Several tests save, load into a second list and compare sets of mappings; others refuse
// registry writes, renames or access at chosen points and check that no record is lost.
class AliasFonts : public FontFixture {
protected:
    // The list takes ownership of a heap copy, so the caller's record can be a temporary.
    void Add(const AliasFont& font) { list.Add(std::make_unique<AliasFont>(font)); }

    // One record of each kind; the second leaves Kind at its default, which is Substitution. The
    // slash and the backslash are there because a registry key name can hold the first but not the
    // second.
    void AddSamples()
    {
        Add({.SourceName = "Ship/To",
             .TargetName = "Font 3",
             .Kind = AliasFontKind::Alias,
             .ScaleY = 0.5f,
             .EnumerationMethod = AliasEnumeration::AsScalable,
             .NominalWidth = 1.25f});
        Add({.SourceName = "Sans",
             .TargetName = "Font 0",
             .ScaleX = 1.5f,
             .Weight = 700,
             .Italic = true,
             .FullName = "Sans\\Bold 50%"});
    }

    // A record of the kind that maps the name onto the printer font; without a printer font it has no such line.
    static std::string Record(AliasFontKind kind, const std::string& name, const std::string& target)
    {
        std::string record = kind == AliasFontKind::Alias
                                 ? Lines({"<font type='Alias'>", "AliasName=" + name})
                                 : Lines({"<font type='Substitution'>", "FontName=Sans", "FullName=" + name});
        if (!target.empty())
            record += Lines({"PrinterFont=" + target});
        return record + Lines({"</font>"});
    }

    // Returns the number of records taken, which can exceed the number of list entries, since a
    // later record of the same name replaces an earlier one and counts as well.
    int Import(AliasFontKind kind, const std::string& document)
    {
        OFile& file = FileOf(document);
        return kind == AliasFontKind::Alias ? list.ReadAliasTextRecords(file, Model())
                                            : list.ReadSubstitutionTextRecords(file, Model());
    }

    RegistryKey ListKey(AliasFontKind kind)
    {
        return DataKey(kind == AliasFontKind::Alias ? L"Alias Fonts" : L"Font Substitutions");
    }

    // Each record's key name and printer font.
    [[nodiscard]] std::set<std::pair<std::string, std::string>> Mappings() const
    {
        // Being a set, it hides the order of the list and would merge two equal records, so tests
        // that care about either also check counts or indexes.
        std::set<std::pair<std::string, std::string>> mappings;
        for (const AliasFont& font : list)
            mappings.emplace(ToUtf8(font.GetKeyName().WideView()), font.TargetName.NarrowView());
        return mappings;
    }

    // Each stored record's kind, key name and printer font.
    [[nodiscard]] std::set<std::tuple<AliasFontKind, std::string, std::string>> StoredMappings()
    {
        // A separate list, so that reading back what is stored does not disturb the one under
        // test.
        AliasFontList loaded;
        loaded.LoadFromRegistry(Model());
        std::set<std::tuple<AliasFontKind, std::string, std::string>> mappings;
        for (const AliasFont& font : loaded)
            mappings.emplace(font.Kind, font.GetKeyName().NarrowView(), font.TargetName.NarrowView());
        return mappings;
    }

    AliasFontList list;
};

constexpr AliasFontKind kBothKinds[] = {AliasFontKind::Alias, AliasFontKind::Substitution};
// Exactly as long as a key name may be; one more letter must be refused.
const std::string kLongestName(kMaxKeyNameLength, 'n');
// The limit applies to the escaped form. The backslash grows to three characters, so
// kMaxKeyNameLength - 3 letters plus "%5C" just fit.
const std::string kLongestEscapedName = std::string(kMaxKeyNameLength - 3, 'n') + "\\";  // "%5C" once stored

TEST_F(AliasFonts, ChecksumIsTheCrcOfAllButTheFullName)
{
    Add({.SourceName = "A", .TargetName = "B", .Kind = AliasFontKind::Alias, .FullName = "Any"});
    // A fixed value rather than a comparison of two runs, so a change in the fields covered or in
    // their order shows up here.
    EXPECT_EQ(list.ComputeChecksum(0), 0x9E731539u);
}

TEST_F(AliasFonts, AreStoredApartByKind)
{
    (DataKey(L"Alias Fonts") / L"Stale").SetText(L"Source Name", L"Stale");
    AddSamples();
    ASSERT_TRUE(list.SaveToRegistry(Model()));

    // The key "Stale" has no record in the list, so the save must have removed it.
    EXPECT_EQ(DataKey(L"Alias Fonts").Subkeys(), Names{L"Ship/To"});
    // Scales are stored as fixed-point numbers with 16 fractional bits: 0.5 becomes 0x8000 and
    // 1.25 becomes 1.25 * 65536 = 0x14000. An alias has no weight or italic value here, and a
    // substitution has no enumeration method or nominal width.
    EXPECT_EQ(ValuesOf(DataKey(L"Alias Fonts") / L"Ship/To"), (StoredValues{{L"Source Name", Text(L"Ship/To")},
                                                                            {L"Target Name", Text(L"Font 3")},
                                                                            {L"Scale X", Dword(0x10000)},
                                                                            {L"Scale Y", Dword(0x8000)},
                                                                            {L"Enumeration Method", Dword(1)},
                                                                            {L"Nominal Width", Dword(0x14000)}}));
    // The full name is not stored as a value. It is recovered from the key name by turning "%5C"
    // back into a backslash, while the percent sign in "50%" stays as it is.
    EXPECT_EQ(ValuesOf(DataKey(L"Font Substitutions") / L"Sans%5CBold 50%"),
              (StoredValues{{L"Source Name", Text(L"Sans")},
                            {L"Target Name", Text(L"Font 0")},
                            {L"Scale X", Dword(0x18000)},
                            {L"Scale Y", Dword(0x10000)},
                            {L"Weight", Dword(700)},
                            {L"Italic", Binary("\1")}}));

    const uint32_t checksum = list.ComputeChecksum(0);
    // Loading replaces the contents of the list; if it appended, the checksum below would differ.
    list.LoadFromRegistry(Model());
    EXPECT_EQ(list.ComputeChecksum(0), checksum);
    EXPECT_EQ(list[1].FullName, "Sans\\Bold 50%");
}

TEST_F(AliasFonts, LoadWithDefaultsButNeverWithoutBothNames)
{
    (DataKey(L"Font Substitutions") / L"Half").SetText(L"Source Name", L"Sans");
    const RegistryKey key = DataKey(L"Font Substitutions") / L"Whole";
    key.SetText(L"Source Name", L"Sans");
    key.SetText(L"Target Name", L"Font 0");
    // The stored number is read as unsigned: 0xFFFF0000 / 65536 gives 65535, where a signed
    // reading would give -1.
    key.SetNumber(L"Scale X", 0xFFFF0000);
    key.SetBinary(L"Italic", "\2");
    list.LoadFromRegistry(Model());

    // "Half" has no target name and is passed over, so just "Whole" is loaded.
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list[0].ScaleX, 65535.0f);
    EXPECT_EQ(list[0].ScaleY, 1.0f);
    EXPECT_EQ(list[0].Weight, 400);
    EXPECT_EQ(list[0].Italic, 2);

    // 0.755 * 65536 is 49479.68, which must be rounded to 49480 = 0xC148; cutting it off would
    // give 0xC147.
    list[0].ScaleY = 0.755f;
    ASSERT_TRUE(list.SaveToRegistry(Model()));
    EXPECT_EQ(key.Number(L"Scale X"), 0xFFFF0000u);
    EXPECT_EQ(key.Number(L"Scale Y"), 0xC148u);
    // The byte is kept as it was read and not reduced to 0 or 1, so a load and save does not alter
    // it.
    EXPECT_EQ(key.Binary(L"Italic"), "\2");

    // Only a single byte is read.
    key.SetBinary(L"Italic", std::string("\1\0", 2));
    // Two bytes are not taken even though the first is 1; Italic falls back to 0.
    list.LoadFromRegistry(Model());
    EXPECT_EQ(list[0].Italic, 0);
}

TEST_F(AliasFonts, ReportARefusedSave)
{
    AddSamples();
    // Fetched before the refusal starts, so that the refused writes are those of the save and not
    // of setting up the model.
    const PrinterModel& model = Model();
    const auto refusal = RefuseRegistryWrites();
    EXPECT_FALSE(list.SaveToRegistry(model));
}

TEST_F(AliasFonts, AreExportedByKindAndReturnUnchanged)
{
    AddSamples();
    // Values equal to their defaults are left out, such as the horizontal ratio of the alias.
    // Ratios and widths are written as percentages: 0.5 gives 50% and 1.25 gives 125%.
    const std::string aliases =
        Lines({"<font type='Alias'>", "AliasName=Ship/To", "PrinterFont=Font 3", "EnumerateAsScalable=true",
               "NominalWidth=125%", "VerticalRatio=50%", "</font>", ""});
    const std::string substitutions =
        Lines({"<font type='Substitution'>", "FontName=Sans", "PrinterFont=Font 0", "FullName=Sans\\Bold 50%",
               "Weight=700", "Italic=true", "HorizontalRatio=150%", "</font>", ""});
    EXPECT_EQ(Exported(list, &AliasFontList::WriteAliasTextRecords, 1), aliases);
    EXPECT_EQ(Exported(list, &AliasFontList::WriteSubstitutionTextRecords, 1), substitutions);

    const uint32_t checksum = list.ComputeChecksum(0);
    list.Clear();
    // The substitutions come first in the document but the aliases are read first. Each read must
    // therefore pass over records of the other kind, and the second must not depend on where the
    // first one stopped.
    OFile& file = FileOf(substitutions + aliases);
    EXPECT_EQ(list.ReadAliasTextRecords(file, Model()), 1);
    EXPECT_EQ(list.ReadSubstitutionTextRecords(file, Model()), 1);
    EXPECT_EQ(list.ComputeChecksum(0), checksum);
}

TEST_F(AliasFonts, ImportMergesByNameWithinOneKind)
{
    // A substitution whose full name matches the aliases below, to show that an alias never merges
    // into it.
    Add({.SourceName = "Face", .TargetName = "Old", .FullName = "Name"});
    OFile& file =
        FileOf(Lines({"<font type='Alias'>", "AliasName=Name", "PrinterFont=First", "</font>", "<font type='Alias'>",
                      "AliasName=NAME", "PrinterFont=Second", "Weight=700", "</font>", "<font type='Substitution'>",
                      "FontName=Face", "FullName=name", "PrinterFont=Third", "</font>"}));
    // Both aliases count as read, yet "NAME" replaces "Name", so the list grows by a single entry.
    EXPECT_EQ(list.ReadAliasTextRecords(file, Model()), 2);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[0].TargetName, "Old");

    EXPECT_EQ(list.ReadSubstitutionTextRecords(file, Model()), 1);
    ASSERT_EQ(list.GetCount(), 2);
    // "name" matches "Name" without regard to case, so the existing substitution is updated in
    // place.
    EXPECT_EQ(list[0].TargetName, "Third");
    EXPECT_EQ(list[1].TargetName, "Second");
    // Weight=700 stood in an alias record, where it has no meaning, so the default of 400 remains.
    EXPECT_EQ(list[1].Weight, 400);
}

// Names that the registry takes for one key are one name, and a record that would not come back is not taken.
TEST_F(AliasFonts, ImportOnlyWhatComesBackFromTheRegistry)
{
    for (const AliasFontKind kind : kBothKinds) {
        list.Clear();
        const std::string document = Record(kind, "Price", "1") + Record(kind, "PRICE", "2") +
                                     Record(kind, "A%5CB", "3") + Record(kind, "a\\b", "4") + Record(kind, "", "5") +
                                     Record(kind, kLongestName, "6") + Record(kind, kLongestName + "n", "7") +
                                     Record(kind, kLongestEscapedName, "8") +
                                     Record(kind, "n" + kLongestEscapedName, "9") + Record(kind, "Unmapped", "") +
                                     Record(kind, "\u00e9t\u00e9", "10") + Record(kind, "\u00c9t\u00c9", "11") +
                                     Record(kind, "\U00010400x", "12") + Record(kind, "\U00010428x", "13");
        // A substitution is named after its key, and "A%5CB" would come back as "A\B".
        const int storable = kind == AliasFontKind::Alias ? 10 : 9;
        EXPECT_EQ(Import(kind, document), storable);
        const auto taken = Mappings();
        // Seven entries remain of those taken, since a later spelling replaces an earlier one
        // together with its target. For an alias, "A%5CB" and "a\b" also lead to one key, so the
        // second wins there too.
        EXPECT_EQ(taken, (std::set<std::pair<std::string, std::string>>{
                             {"PRICE", "2"},
                             {"a\\b", "4"},
                             {kLongestName, "6"},
                             {kLongestEscapedName, "8"},
                             {"\u00c9t\u00c9", "11"},  // one key, though they differ in no ASCII letter
                             {"\U00010400x", "12"},    // two keys: the registry folds no letter beyond U+FFFF
                             {"\U00010428x", "13"}}));

        ASSERT_TRUE(list.SaveToRegistry(Model()));
        // The list's own key must hold no values: a record with an empty name would have no subkey
        // and would end up here.
        EXPECT_EQ(ListKey(kind).ValueNames(), Names{});
        list.LoadFromRegistry(Model());
        EXPECT_EQ(Mappings(), taken);

        // A second import finds the same names again, so it must update the entries and add none.
        EXPECT_EQ(Import(kind, document), storable);
        EXPECT_EQ(Mappings(), taken);
    }
}

TEST_F(AliasFonts, SaveIsRefusedForWhatWouldNotComeBack)
{
    for (const AliasFontKind kind : kBothKinds) {
        const RegistryKey key = ListKey(kind);
        const auto add = [&](const std::string& name, const char* target) {
            Add({.SourceName = kind == AliasFontKind::Alias ? name : "Sans",
                 .TargetName = target,
                 .Kind = kind,
                 .FullName = name});
        };
        // Drops the records of the previous kind, so that a refusal can only come from the kind at
        // hand.
        list.Clear();
        add("Price", "1");
        ASSERT_TRUE(list.SaveToRegistry(Model()));

        // "PRICE" is refused because it shares a key with "Price", which is already in the list.
        std::vector<std::string> refused{"PRICE", "", kLongestName + "n"};
        if (kind == AliasFontKind::Substitution)
            refused.push_back("a%5Cb");  // its key would give back "a\b"
        for (const std::string& name : refused) {
            add(name, "2");
            EXPECT_FALSE(list.SaveToRegistry(Model())) << name;
            // A refused save must leave the stored record as it was: no values in the list's key,
            // no further subkey, and "Price" still mapped to "1".
            EXPECT_EQ(key.ValueNames(), Names{});
            EXPECT_EQ(key.Subkeys(), Names{L"Price"});
            EXPECT_EQ((key / L"Price").Text(L"Target Name"), L"1");
            // Takes the refused record out again, so that the next name is judged alone beside
            // "Price".
            list.RemoveAt(1);
        }
    }
}

// Whichever write the registry refuses first, every record that was stored comes back: as it was, or as it is now.
TEST_F(AliasFonts, KeepEveryStoredRecordWhereverASaveIsRefused)
{
    ForEachChangePoint(200, [&](int allowed) {
        SCOPED_TRACE("writes refused after " + std::to_string(allowed));
        // Each round starts from the same stored state, because the round before may have saved
        // only a part of its changes.
        list.Clear();
        ListKey(AliasFontKind::Alias).Delete();
        ListKey(AliasFontKind::Substitution).Delete();
        const auto add = [this](AliasFontKind kind, const char* name, const char* target) {
            Add({.SourceName = kind == AliasFontKind::Alias ? name : "Sans",
                 .TargetName = target,
                 .Kind = kind,
                 .FullName = name});
        };
        for (const AliasFontKind kind : kBothKinds) {
            add(kind, "Alpha", "1");
            add(kind, "Beta", "2");
            add(kind, "Gamma", "3");
        }
        EXPECT_TRUE(list.SaveToRegistry(Model()));
        // Brings the list into the order of the registry, aliases before substitutions and names
        // sorted within each. The indexes below rely on it.
        list.LoadFromRegistry(Model());
        // In each kind: Alpha removed, Beta renamed, Gamma kept as it was, Epsilon added.
        list.RemoveAt(3);
        // The higher index goes first, because removing entry 0 would shift the others down. Beta
        // then stands at 0 and 2.
        list.RemoveAt(0);
        for (const int beta : {0, 2}) {
            AliasFont& font = list[beta];
            (font.Kind == AliasFontKind::Alias ? font.SourceName : font.FullName) = "Delta";
            // Appended at the end, so index 2 still means the second Beta in the next round of the
            // loop.
            add(font.Kind, "Epsilon", "5");
        }

        const auto refusal = RefuseWritesAfter(allowed);
        const bool saved = list.SaveToRegistry(Model());
        // Done while writes may still be refused, which does no harm because loading only reads.
        const auto stored = StoredMappings();
        for (const AliasFontKind kind : kBothKinds) {
            const auto holds = [&](const char* name, const char* target) {
                return stored.contains({kind, name, target});
            };
            EXPECT_TRUE(holds("Gamma", "3"));
            // A rename may stop halfway, so either name will do, but the record must exist under
            // at least one of them.
            EXPECT_TRUE(holds("Beta", "2") || holds("Delta", "2"));
        }
        // With everything saved there are three records for each of the two kinds, so an Alpha or
        // Beta left behind would make more than six.
        if (saved) {
            EXPECT_EQ(stored.size(), 6u) << "Delta, Epsilon and Gamma of each kind";
        }
        // True as long as this number of writes was too small, which asks for another round.
        return !saved;
    });
}

// Two keys whose aliases, edited by hand, share a key: the save stores neither over the other, and says so.
TEST_F(AliasFonts, LoseNoAliasOfAKeyEditedByHand)
{
    const RegistryKey key = ListKey(AliasFontKind::Alias);
    for (const auto& [subkey, name, target] : {std::tuple(L"A", L"Price", L"1"), std::tuple(L"B", L"PRICE", L"2")}) {
        (key / subkey).SetText(L"Source Name", name);
        (key / subkey).SetText(L"Target Name", target);
    }
    list.LoadFromRegistry(Model());
    // An ordinary alias beside the clashing pair: the save reports failure but must still store
    // this one.
    Add({.SourceName = "Sign", .TargetName = "3", .Kind = AliasFontKind::Alias});

    EXPECT_FALSE(list.SaveToRegistry(Model()));
    const std::set<std::tuple<AliasFontKind, std::string, std::string>> expected = {
        {AliasFontKind::Alias, "PRICE", "2"},
        {AliasFontKind::Alias, "Price", "1"},
        {AliasFontKind::Alias, "Sign", "3"}};
    // Both spellings come back with their own targets, so neither record was written over the
    // other.
    EXPECT_EQ(StoredMappings(), expected);
}

// A new spelling of the name that gives a record its key respells the key, for an alias as for a substitution, which
// is named by its key.
TEST_F(AliasFonts, KeepTheSpellingOfANameThatChangedOnlyInLetterCase)
{
    Add({.SourceName = "Sans", .TargetName = "Font 0", .FullName = "Sans Bold"});
    Add({.SourceName = "Price", .TargetName = "Font 1", .Kind = AliasFontKind::Alias});
    ASSERT_TRUE(list.SaveToRegistry(Model()));
    list[0].FullName = "SANS BOLD";
    // Nothing but the letter case changes. The registry finds the old key under either spelling,
    // so simply writing to the new name would leave the old spelling in place.
    list[1].SourceName = "PRICE";
    ASSERT_TRUE(list.SaveToRegistry(Model()));

    EXPECT_EQ(ListKey(AliasFontKind::Substitution).Subkeys(), Names{L"SANS BOLD"});
    EXPECT_EQ(ListKey(AliasFontKind::Alias).Subkeys(), Names{L"PRICE"});
    const std::set<std::tuple<AliasFontKind, std::string, std::string>> expected = {
        {AliasFontKind::Alias, "PRICE", "Font 1"}, {AliasFontKind::Substitution, "SANS BOLD", "Font 0"}};
    EXPECT_EQ(StoredMappings(), expected);

    // The record is written into its key before the key is respelt, so that wherever the registry refuses a write or
    // a rename, the record stays in its one key: as it was or as it is now, under either spelling.
    const std::pair<const char*, std::shared_ptr<void> (*)(int, HMODULE)> refusals[] = {
        {"writes refused after ", RefuseWritesAfter}, {"a rename refused after ", RefuseRenameAfter}};
    for (const AliasFontKind kind : kBothKinds) {
        for (const auto& [refused, refuse] : refusals) {
            ForEachChangePoint(100, [&](int allowed) {
                SCOPED_TRACE(refused + std::to_string(allowed) + (kind == AliasFontKind::Alias ? ", alias" : ""));
                list.Clear();
                ListKey(kind).Delete();
                Add({.SourceName = "Price", .TargetName = "Font 1", .Kind = kind, .FullName = "Price"});
                EXPECT_TRUE(list.SaveToRegistry(Model()));
                (kind == AliasFontKind::Alias ? list[0].SourceName : list[0].FullName) = "PRICE";
                // The target changes along with the spelling, so that a stored record shows which
                // of the two steps was reached.
                list[0].TargetName = "Font 2";

                // The inner function ends the refusal as soon as the save returns, so the checks
                // below see the registry without it.
                const bool saved = [&] {
                    const auto refusal = refuse(allowed, GetModuleHandleW(nullptr));
                    return list.SaveToRegistry(Model());
                }();
                const auto stored = StoredMappings();
                const Names keys = ListKey(kind).Subkeys();
                EXPECT_TRUE(keys == Names{L"Price"} || keys == Names{L"PRICE"});
                EXPECT_EQ(stored.size(), 1u);
                // Guards the access to the first element below; EXPECT_EQ alone would let the test
                // go on with an empty set.
                if (stored.size() != 1)
                    return false;
                const auto& [storedKind, name, target] = *stored.begin();
                EXPECT_TRUE(name == "Price" || name == "PRICE") << name;
                EXPECT_TRUE(target == "Font 1" || target == "Font 2") << target;
                if (saved) {
                    EXPECT_EQ(keys, Names{L"PRICE"});
                    EXPECT_EQ(stored, (std::set<std::tuple<AliasFontKind, std::string, std::string>>{
                                          {kind, "PRICE", "Font 2"}}));
                }
                return !saved;
            });
        }
    }
}

}  // namespace

namespace {

// While the result lives, no one may open the key, not even to read it.
[[nodiscard]] auto DenyAllAccess(const RegistryKey& machineKey)
{
    UniqueRegKey key;
    RegOpenKeyExW(HKEY_LOCAL_MACHINE, machineKey.Path().c_str(), 0, KEY_ALL_ACCESS, key.Put());
    const auto setAccess = [](HKEY target, const wchar_t* text) {
        UniqueLocal<PSECURITY_DESCRIPTOR> descriptor;
        ConvertStringSecurityDescriptorToSecurityDescriptorW(text, SDDL_REVISION_1, descriptor.Put(), nullptr);
        EXPECT_EQ(RegSetKeySecurity(target, DACL_SECURITY_INFORMATION, descriptor.Get()), ERROR_SUCCESS);
    };
    setAccess(key.Get(), L"D:P");
    // The handle moves into the returned object and so stays open until the result is destroyed.
    // The second text then grants everyone full access again.
    return ScopeExit([setAccess, key = std::move(key)] { setAccess(key.Get(), L"D:(A;;KA;;;WD)"); });
}

// Only a key that is not there counts as deleted: one that cannot even be opened is there all the same.
TEST_F(AliasFonts, ReportAnAliasWhoseKeyCouldNotBeDeleted)
{
    Add({.SourceName = "Kept", .TargetName = "Font 3", .Kind = AliasFontKind::Alias});
    Add({.SourceName = "Gone", .TargetName = "Font 3", .Kind = AliasFontKind::Alias});
    ASSERT_TRUE(list.SaveToRegistry(Model()));
    list.LoadFromRegistry(Model());
    // Loading sorts by key name, so "Gone" now comes before "Kept". The next step removes entry 0
    // and relies on this.
    ASSERT_EQ(list[0].SourceName, "Gone");
    list.Remove(&list[0]);
    const RegistryKey aliases = DataKey(L"Alias Fonts");
    {
        // Must end with this block, or the subkeys could not be cleaned up by the second save.
        const auto denial = DenyAllAccess(aliases / L"Gone");
        EXPECT_FALSE(list.SaveToRegistry(Model()));
    }
    EXPECT_EQ(aliases.Subkeys(), (Names{L"Gone", L"Kept"}));
    // The list no longer knows "Gone", yet the save deletes it, because it compares the stored
    // keys with the list each time. A failed deletion is thus made good by saving again.
    EXPECT_TRUE(list.SaveToRegistry(Model()));
    EXPECT_EQ(aliases.Subkeys(), Names{L"Kept"});
}

}  // namespace
