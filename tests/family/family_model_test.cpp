// The family's model class, its feature queries, and the validation of its device-mode settings.
#include "family/extmodel.h"
#include "family/family_dev_mode_block_norvik.h"
#include "family/model_features.h"
#include "support/printer_test.h"

#include <cstring>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

// Where a setting is stored in the block.
struct Setting {
    size_t Offset;
    size_t Size;
};

constexpr Setting kMethod{1060, 4}, kDarkness{1064, 4}, kOldHandling{1068, 4}, kSensor{1072, 4}, kCutCount{1076, 4},
    kStopOffset{1084, 4}, kGapHeight{1088, 4}, kMarkOffset{1100, 4}, kListOption1{1104, 2}, kListOption2{1106, 2},
    kAction{1108, 2}, kCutMode{1110, 2}, kShift{1112, 4}, kSpeed{1116, 4};

// A stored value and what validation makes of it.
struct Change {
    Setting Where;
    int32_t Stored;
    int32_t Validated;
};

class FamilyModel : public PrinterTest {
protected:
    static std::unique_ptr<PrinterModel> Open(const PrinterSetup& printer)
    {
        return PrinterModel::Create(PrinterInfo(OString(Install(printer))));
    }

    // Each case starts from the defaults.
    static void ExpectValidation(const PrinterModel& model, const std::vector<std::vector<Change>>& cases)
    {
        for (const std::vector<Change>& changes : cases) {
            FamilyDevModeBlock_Norvik block{};
            block.SetFamilyDefaults(model);
            char* bytes = reinterpret_cast<char*>(&block);
            for (const Change& change : changes)
                std::memcpy(bytes + change.Where.Offset, &change.Stored, change.Where.Size);
            block.ValidateFamily(model);
            for (const Change& change : changes) {
                int32_t value = 0;
                std::memcpy(&value, bytes + change.Where.Offset, change.Where.Size);
                EXPECT_EQ(value, change.Validated) << change.Stored << " at " << change.Where.Offset;
            }
        }
    }
};

TEST_F(FamilyModel, IsMadeForThePrintersOfTheFamily)
{
    const auto model = Open(kLabel1);
    const extmodel unbound;  // also makes the linker take the file that registers the class
    EXPECT_EQ(typeid(*model), typeid(unbound));
    EXPECT_TRUE(IsKevo2(*model) && HasShiftCommand(*model) && HasDiagnosticCommand(*model));
    EXPECT_EQ(GetDownloadDrives(*model).Join("|"), "F|E");
}

TEST_F(FamilyModel, ReadsSpeedsInAnyUnit)
{
    AppendModelData("Model.d", "[KEVO1]\r\n~Speeds.Print=2/sec,1.5 in/sec,100 mm/sec,4 in,15cm/sec");
    EXPECT_EQ(GetPrintSpeeds(*Open(kLabel2)), (std::vector{50800, 38100, 100000, 0, 150000}));
}

TEST_F(FamilyModel, WithoutSpeedsOrSensorsOnlyTheDefaultsRemain)
{
    AppendModelData("Model.d", "[KEVO1]\r\n~Speeds.Print=");
    AppendModelData("Features.d", "[KEVO1]\r\n~Sensor.Gap=false");
    ExpectValidation(*Open(kLabel2),
                     {{{kSpeed, 1, 76200}}, {{kSpeed, 999999, 76200}}, {{kSensor, 0, 3}}, {{kSensor, 1, 3}}});
}

TEST_F(FamilyModel, ClampsNumbersAndReplacesUnknownChoices)
{
    ExpectValidation(
        *Open(kLabel1),
        {
            {{kDarkness, 16, 15}, {kStopOffset, -30000, -25400}, {kGapHeight, -1, 0}, {kMarkOffset, 2000000, 1016000}},
            {{kShift, 20000, 15015}, {kSpeed, 999999, 203200}},
            {{kShift, -20000, -15015}, {kSpeed, 0, 50800}},
            {{kMethod, -1, 2}, {kSensor, -1, 3}, {kListOption1, -1, 0}, {kAction, -1, 2}, {kCutMode, -1, 0}},
            {{kMethod, 3, 2}, {kSensor, 4, 3}, {kListOption1, 5, 0}, {kListOption2, 2, 0}, {kAction, 6, 2}},
            {{kMethod, 1, 1}, {kSensor, 1, 1}, {kListOption1, 4, 4}, {kListOption2, 1, 1}, {kAction, 5, 5}},
            {{kCutMode, 3, 3}, {kCutCount, 70000, 65535}},
            {{kCutMode, 0, 0}, {kCutCount, 9, 1}},
        });
}

TEST_F(FamilyModel, FallsBackFromWhatTheModelLacks)
{
    ExpectValidation(*Open(kLabel2), {
                                         {{kMethod, 1, 2}, {kSensor, 1, 0}, {kListOption1, 3, 0}, {kAction, 5, 2}},
                                         {{kSensor, 2, 2}, {kCutMode, 3, 3}, {kCutCount, 200, 127}},
                                         {{kOldHandling, 3, -1}, {kAction, 0, 2}, {kCutMode, 3, 0}, {kCutCount, 5, 1}},
                                     });
    ExpectValidation(*Open(kLabel3), {{{kMethod, 0, 2}, {kAction, 5, 4}}});
}

TEST_F(FamilyModel, ConvertsOlderMediaHandling)
{
    ExpectValidation(*Open(kLabel1), {
                                         {{kOldHandling, 0, -1}, {kAction, 0, 1}, {kShift, 500, 0}},
                                         {{kOldHandling, 1, -1}, {kAction, 0, 3}},
                                         {{kOldHandling, 3, -1}, {kAction, 0, 4}, {kCutMode, 0, 2}},
                                         {{kOldHandling, 4, -1}, {kAction, 0, 4}, {kCutMode, 0, 3}, {kCutCount, 5, 5}},
                                         {{kOldHandling, -2, -1}, {kAction, 0, 2}, {kCutMode, 1, 0}},
                                     });
}

}  // namespace
