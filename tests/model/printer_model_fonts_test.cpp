/*
 * Checks how a printer model builds its font answers: the groups it offers, single group records,
 * custom font permissions and the options of font providers. The tests install small model tables,
 * create a model and compare its answers with what it left in the registry. Groups and group
 * records are cached there, so a second model may answer from the first one's cache. Tests
 * therefore create models afresh, or reset one, to choose which source answers.
 */
#include "model/printer_model_fixture.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

using ModelFontsTest = PrinterModelFixture;

TEST_F(ModelFontsTest, GroupsAreTheModelsAndTheExpansionsWithoutTheExcluded)
{
    InstallModel({{"Font.d", "[A]\nFonts=FontGroup:Standard.pfg,B"}});
    const auto model = Create();
    // Exclusion ignores case and works on the file name: "standard.pfg" removes the group that
    // would be listed as "Standard".
    model->GetPrinterRegistry().SetStringArray("Settings:Excluded Fonts", {"standard.pfg"});
    model->SetExpansionFonts({"C.pfg"});

    EXPECT_EQ(model->GetExpansionFonts(), OStringArray{"C.pfg"});
    EXPECT_EQ(model->GetFontGroups(), (OStringArray{"B", "C"}));
    // The cached list is UTF-16, so each character takes two bytes: B, end, C, end and the final
    // end of the list make ten.
    EXPECT_EQ(Derived().Get(L"Font Groups"), (RegistryKey::Value{REG_MULTI_SZ, "B\0\0\0C\0\0\0\0\0"s}));

    // Removing the exclusion alone changes nothing, because a new model takes the cached list. The
    // reset drops that cache, and "Standard" returns while the expansion "C" stays.
    Settings().DeleteValue(L"Excluded Fonts");
    EXPECT_EQ(Create()->GetFontGroups(), (OStringArray{"B", "C"}));
    model->ResetModelRegistry();
    EXPECT_EQ(model->GetFontGroups(), (OStringArray{"Standard", "B", "C"}));
}

TEST_F(ModelFontsTest, HavingNoGroupsIsCachedToo)
{
    InstallModel({});
    EXPECT_FALSE(Create()->HasFontGroups());
    // The empty list is stored as a lone two-byte terminator, which tells "no groups" from "not
    // worked out yet".
    EXPECT_EQ(Derived().Get(L"Font Groups"), (RegistryKey::Value{REG_MULTI_SZ, "\0\0"s}));
}

TEST_F(ModelFontsTest, AGroupIsReadOnceAndThenComesFromTheRegistry)
{
    InstallModel({{"FontGroup.d", R"([Full]
Font=Sans,Mono
Bitmap.ScaleToResolution=true
Encoding.Class=Latin
RestrictedMethods=serialization,RTC,Unknown
[Plain]
Font=Sans
[Empty]
Encoding.Class=Latin
)"}});
    const RegistryKey cache = Derived() / L"FontGroup";
    // The first pass fills the cache and the second, with a new model, must get the same record
    // from it.
    for (const char* source : {"archive", "registry"}) {
        SCOPED_TRACE(source);
        const std::optional<FontGroupInfo> group = Create()->GetFontGroup("Full");
        ASSERT_TRUE(group);
        EXPECT_EQ(group->Fonts, (OStringArray{"Sans", "Mono"}));
        EXPECT_TRUE(group->ScaleToResolution);
        EXPECT_EQ(group->EncodingClass, "Latin");
        // The two known methods give the two set bits; "Unknown" adds none and does not spoil the
        // others.
        EXPECT_EQ(group->RestrictedMethods, 0x88000000);
    }
    (cache / L"Full").SetText(L"Encoding.Class", L"Cached");
    EXPECT_EQ(Create()->GetFontGroup("Full").value().EncodingClass, "Cached");

    EXPECT_TRUE(Create()->GetFontGroup("Plain"));
    // The scaling flag is cached even where the model data omits it, but a missing encoding or
    // method list leaves no value.
    EXPECT_EQ((cache / L"Plain").ValueNames(), (std::vector{L"Bitmap.ScaleToResolution"s, L"Fonts"s}));
    // A section without fonts counts as no group, and nothing is cached for it.
    EXPECT_FALSE(Create()->GetFontGroup("Empty"));
    EXPECT_FALSE((cache / L"Empty").Exists());
}

// Group names come from the settings too, which a settings document sets: each has a cache of its own.
TEST_F(ModelFontsTest, AGroupNamedLikeAnEscapeReadsNoOtherGroupsCache)
{
    InstallModel({{"FontGroup.d", "[Card1]\nFont=Mono\n[Card1\\x]\nFont=Sans\n"}});
    const auto model = Create();
    // Fills the cache of "Card1" first, so that a name wrongly mapped to that key would find a
    // record. "%31" is the escape for "1".
    ASSERT_TRUE(model->GetFontGroup("Card1"));
    // The registry takes a backslash for a separator, and drops one at either end.
    for (const char* name : {"Card%31", "card%31", "Card1\\", "\\Card1"})
        EXPECT_FALSE(model->GetFontGroup(name)) << name;
    // A name that no key can have is read from the model data each time.
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(model->GetFontGroup("Card1\\x").value_or(FontGroupInfo{}).Fonts, OStringArray{"Sans"});
    EXPECT_EQ((Derived() / L"FontGroup").Subkeys(), std::vector{L"Card1"s});
    EXPECT_EQ((Derived() / L"FontGroup" / L"Card1").Subkeys(), std::vector<std::wstring>{});
}

TEST_F(ModelFontsTest, CustomFontsFollowTheDownloadAbilitiesUnlessTheModelSaysOtherwise)
{
    // A detail key cannot grant custom fonts by itself, as the first row shows. Download.Bitmap
    // grants all three, yet an explicit ~FontOptions.Custom overrides it, and "maybe" reads as
    // false.
    const struct {
        const char* Keys;
        bool Custom, Bitmap, Scalable;
    } cases[] = {
        {"~FontOptions.Custom.Bitmap=true", false, false, false},
        {"Download.Bitmap=true", true, true, true},
        {"Download.Bitmap=true\n~FontOptions.Custom=maybe", false, false, false},
        {"~FontOptions.Custom=yes\n~FontOptions.Custom.Bitmap=no", true, false, true},
        {"~FontOptions.Custom=yes\n~FontOptions.Custom.Scalable=maybe", true, true, false},
    };
    InstallCases("Font", cases);
    for (const auto& each : cases) {
        const auto model = CreateCase(each.Keys);
        EXPECT_EQ(model->AllowsCustomFonts(), each.Custom) << each.Keys;
        EXPECT_EQ(model->AllowsCustomBitmapFonts(), each.Bitmap) << each.Keys;
        EXPECT_EQ(model->AllowsCustomScalableFonts(), each.Scalable) << each.Keys;
    }
}

TEST_F(ModelFontsTest, AModelThatCannotScaleTextAllowsNoScalableFonts)
{
    // The TrueType download still permits custom fonts; Text.Scaling=None takes away the scalable
    // kind alone.
    InstallModel({{"Font.d", "[A]\nDownload.TrueType=true"}, {"Drawing.d", "[A]\nText.Scaling=None"}});
    EXPECT_TRUE(Create()->AllowsCustomFonts());
    EXPECT_FALSE(Create()->AllowsCustomScalableFonts());
}

TEST_F(ModelFontsTest, UnknownProvidersAndFontsGiveNothingRatherThanTheModelsOwnKeys)
{
    // The model's own Type and Serif keys are bait: a lookup that fell back to them would give
    // "Printer" or a Serif font instead of nothing.
    InstallModel({{"Model.d", "[.default]\nType=Printer\nSerif=Optional:Serif"},
                  {"Font.d", "[A]\n~FontOptions.Providers=Card,Lost\n~FontOptions.Card=Optional:Card\n"
                             "~FontOptions.Lost=NoSuchTable"},
                  {"Optional.d", "[Card]\nSerif=Optional:Serif\n[Serif]\nType=Bitmap"}});
    const auto model = Create();
    EXPECT_EQ(model->GetFontProviders(), (OStringArray{"Card", "Lost"}));
    EXPECT_EQ(model->GetFontOptionKeys("Card"), OStringArray{"Serif"});
    // The path goes from provider Card to table [Card], from its Serif key to table [Serif], and
    // there to Type.
    EXPECT_EQ(model->GetFontOption("Card", "Serif", "Type"), "Bitmap");

    EXPECT_EQ(model->GetFontOption("Card", "Script", "Type"), "");
    for (const char* provider : {"Unknown", "Lost"}) {
        EXPECT_TRUE(model->GetFontOptionKeys(provider).IsEmpty()) << provider;
        EXPECT_EQ(model->GetFontOption(provider, "Serif", "Type"), "") << provider;
    }
}

}  // namespace
