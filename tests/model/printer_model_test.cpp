/*
 * Checks what a printer model answers from its tables and settings, how long those answers are
 * cached, and which defaults it writes for the driver. A model's derived values lie in the
 * registry under a stamp, and new models reuse them until the stamp changes or caching is off. The
 * caching tests therefore change a setting behind a model's back and compare a new model before
 * and after a reset. A manual clock makes the stamps predictable.
 */
#include "model/printer_model_fixture.h"

#include "common/import_redirection.h"
#include "foundation/class_factory.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

class PrinterModelTest : public PrinterModelFixture {
protected:
    static void SetUnprintableWidth(DWORD micrometers) { Settings().SetNumber(L"Unprintable Width", micrometers); }
    // Asks a new model each time, so the answer shows what the shared cache holds and not what an
    // older object remembers.
    static int UnprintableWidthOfANewModel() { return Create()->GetUnprintableWidth().GetMicrometers(); }
};

TEST_F(PrinterModelTest, IsOfTheFamilysClassWhenThatIsRegistered)
{
    struct WideModel : PrinterModel {
        OLength GetSideAllowance() const override { return OLength(5000); }
    };
    InstallModel({{"Model.d", "Stock.Default.X=10 mm"}});
    const auto plain = Create();
    // The widths fit tenths of a micrometre: 10 mm and twice 1.27 mm give 125400, and below 10 mm
    // and twice the 5 mm of WideModel give 200000.
    EXPECT_EQ(plain->GetDefaultPageWidth().GetValue(), 125400);
    EXPECT_EQ(plain->GetModelName(), "Norvik KEVO2");
    EXPECT_STREQ(plain->GetModelCode(), "nor");
    EXPECT_STREQ(plain->GetOemCode(), "ocv");
    EXPECT_FALSE(plain->SkipsPrintingPosition());

    // The key has the model code in capitals. The same model data now yields a WideModel, where it
    // gave the plain class before the registration.
    const ClassRegistration<PrinterModel, WideModel> family("NOR:PrinterModel");
    EXPECT_EQ(Create()->GetDefaultPageWidth().GetValue(), 200000);
}

TEST_F(PrinterModelTest, TwoWordsMeanLandscape)
{
    // 2 is the Windows value for landscape and 1 for portrait. Case does not matter, but the whole
    // word does: "Landscape90" falls back to portrait just as an empty value does.
    const struct {
        const char* Keys;
        int Orientation;
    } cases[] = {
        {"~Orientation.Default=landscape", 2},
        {"~Orientation.Default=LANDSCAPE180", 2},
        {"~Orientation.Default=Landscape90", 1},
        {"~Orientation.Default=", 1},
    };
    InstallCases("Model", cases);
    for (const auto& each : cases)
        EXPECT_EQ(CreateCase(each.Keys)->GetDefaultOrientation(), each.Orientation) << each.Keys;
}

TEST_F(PrinterModelTest, AnswersFromItsCapabilityTables)
{
    InstallModel({{"Drawing.d", "[A]\nTransform.Mirror=true"},
                  {"Method.d", "[A]\nCache.Format=true"},
                  {"BarCode.d", "[A]\nCode39=true"},
                  {"RFID.d", "[A]\nTagIt=true\nTagIt.WriteProtect=true"}});
    const auto model = Create();

    EXPECT_TRUE(model->HasMirrorSupport());
    EXPECT_FALSE(model->HasInverseSupport());
    EXPECT_TRUE(model->HasFormatCache());
    EXPECT_FALSE(model->HasGraphicCache());
    EXPECT_TRUE(model->HasBarCodeSupport());
    EXPECT_TRUE(model->HasRfidSupport());
    // The argument is a tag type bit, not an index: 4 is TagIt. 16 belongs to ICode1, which this
    // model lacks, so TagIt's flag must not show there.
    EXPECT_TRUE(model->GetRfidTagTypeWriteProtectFlag(4));
    EXPECT_FALSE(model->GetRfidTagTypeStartBlockFlag(4));
    EXPECT_FALSE(model->GetRfidTagTypeWriteProtectFlag(16));
}

TEST_F(PrinterModelTest, AChangedSettingShowsAfterAResetOrWithoutCaching)
{
    InstallModel({{"Model.d", "Stock.UnprintableWidth=1 mm"}});
    const auto model = Create();
    SetUnprintableWidth(2000);
    // Creating the first model already fixed the width at the 1 mm of the model data, so the later
    // setting of 2000 stays unseen.
    EXPECT_EQ(UnprintableWidthOfANewModel(), 1000);

    model->ResetModelRegistry();
    EXPECT_EQ(model->GetUnprintableWidth().GetMicrometers(), 2000);
    EXPECT_EQ(UnprintableWidthOfANewModel(), 2000);

    // All that this process sees of a reset in another is the new stamp.
    SetUnprintableWidth(3000);
    // Raising the stamp by hand imitates the other process. The new model finds a stamp it does
    // not know and reads the settings again.
    Derived().SetNumber(L"Synchronization", *Derived().Number(L"Synchronization") + 1);
    EXPECT_EQ(UnprintableWidthOfANewModel(), 3000);

    SetUnprintableWidth(4000);
    // No reset happens here; with caching off, a new model reads the setting directly.
    Settings().SetFlag(L"Cache Model Data", false);
    EXPECT_EQ(UnprintableWidthOfANewModel(), 4000);
}

TEST_F(PrinterModelTest, AResetLeavesOnlyTheStampAndTheScreenFontFlag)
{
    InstallModel({});
    const ManualClock clock;
    Derived().SetText(L"Font Groups", L"Old");
    Derived().SetFlag(L"Screen Font Mapping", true);
    (Derived() / L"FontGroup\\Old").SetText(L"Fonts", L"Old");
    Create()->ResetModelRegistry();

    EXPECT_EQ(Derived().Number(L"Synchronization"), clock.Now);
    // The flag was set to true above, so a reset keeps the value's name but stores it as false, a
    // single zero byte.
    EXPECT_EQ(Derived().Binary(L"Screen Font Mapping"), "\0"s);
    EXPECT_EQ(Derived().ValueNames().size(), 2u);
    EXPECT_TRUE(Derived().Subkeys().empty());
}

TEST_F(PrinterModelTest, ResetsWithinOneTickEachGetANewStamp)
{
    InstallModel({});
    const ManualClock clock;
    const auto model = Create();
    for (DWORD reset = 0; reset < 3; ++reset) {
        model->ResetModelRegistry();
        // The time stands still, so the stamps run Now, Now + 1, Now + 2. Were two resets to share
        // a stamp, another process would miss the second.
        EXPECT_EQ(Derived().Number(L"Synchronization"), clock.Now + reset);
    }
}

TEST_F(PrinterModelTest, AResetTakesEffectHereEvenIfTheStampCannotBeWritten)
{
    InstallModel({});
    const auto model = Create();
    // Must come before the redirection, which makes registry writes from this module fail.
    SetUnprintableWidth(2000);
    const auto readOnly =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), RegSetValueExW, [](auto...) { return ERROR_ACCESS_DENIED; });
    model->ResetModelRegistry();

    // Proves that the refusal took effect; otherwise the next check would pass for an ordinary
    // reset.
    ASSERT_FALSE(Derived().Get(L"Synchronization"));
    EXPECT_EQ(model->GetUnprintableWidth().GetMicrometers(), 2000);
}

TEST_F(PrinterModelTest, ItsDefaultsOverwriteTheUsersStatusSettings)
{
    InstallModel({{"Features.d", "[A]\nStatus.Default.Monitoring=Continuous\nStatus.Default.VerifyComplete=Job\n"
                                 "Status.Default.DisplayOptions=ShowWindow,ShowIcon"}});
    const RegistryKey status = Settings() / L"Status";
    // These two settings show the difference: the model's "Job" must clear the page flag, while
    // the timeout, which the model says nothing about, must survive.
    status.SetFlag(L"Verify Page Complete", true);
    status.SetNumber(L"Send Timeout", 500);
    const auto model = Create();
    model->ApplyDefaultDriverSettings();

    EXPECT_EQ(status.Number(L"Status Monitoring Mode"), 2u);
    EXPECT_EQ(status.Flag(L"Verify Job Complete"), true);
    EXPECT_EQ(status.Flag(L"Verify Page Complete"), false);
    // The model data has no key for this one, so true is the built-in default, as is the 1000 of
    // the delayed close below.
    EXPECT_EQ(status.Flag(L"Advanced Status Comment"), true);
    EXPECT_EQ(status.Flag(L"Show On Error"), false);
    EXPECT_EQ(status.Flag(L"Show Icon"), true);
    EXPECT_EQ(status.Number(L"Send Timeout"), 500u);
    EXPECT_EQ(Settings().Number(L"TCP Port Delayed Close Period"), 1000u);
    // No font defaults are given, so not even an empty key may appear.
    EXPECT_FALSE((Settings() / L"Fonts").Exists());
    EXPECT_FALSE(model->HasStandardAboutGraphic());
}

TEST_F(PrinterModelTest, TheEditionAddsDefaultsOfItsOwn)
{
    // The second argument supplies the edition's tables. Their "no" beats the built-in true for
    // status comments, and their font default creates the Fonts key that the test above found
    // absent.
    InstallModel({}, {{"OEM.d", "[CV]\nStatus.Default.AdvancedStatusInComments=no\nFonts.Default.PrinterCommand=yes\n"
                                "About.Graphic.Corvane=corvane_split-noql.bmp"}});
    const auto model = Create();
    model->ApplyDefaultDriverSettings();

    EXPECT_EQ((Settings() / L"Status").Flag(L"Advanced Status Comment"), false);
    EXPECT_EQ((Settings() / L"Fonts").Flag(L"Utility: Printer Commands"), true);
    EXPECT_TRUE(model->HasStandardAboutGraphic());
}

}  // namespace
