// Defaults and validation of the Norvik settings in the device mode.
#include "family/family_dev_mode_block_norvik.h"

#include "family/model_features.h"
#include "foundation/length.h"
#include "model/printer_model.h"

namespace {

// Fills a Norvik block with defaults that suit a model, and later forces its values into what that
// model can do. ValidateFamily works on the block in a fixed order: the common part, the numbers,
// the conversion of old media handling, then the choices. The conversion writes fields that the
// last step checks, so it has to come before it. A choice that the model lacks falls back to a
// simpler one or to the printer's own setting.
constexpr uint16_t kBlockVersion = 0x0401;
constexpr int32_t kDefaultDarkness = 7;
constexpr int32_t kDefaultGapOrMarkHeight = 3000;

// 25400, the base of the two limits below: one inch either way for the stop offset, and 40 inches,
// or 1016000 micrometres, for gaps and marks.
constexpr int32_t kMicrometersPerInch = OLength::kUnitsPerInch / OLength::kUnitsPerMicrometer;
constexpr int32_t kMaxStopOffset = kMicrometersPerInch;
constexpr int32_t kMaxGapOrMark = 40 * kMicrometersPerInch;
constexpr int32_t kMaxShiftDots = 120;

constexpr uint16_t kLastListOption1 = 4;
constexpr uint16_t kLastListOption1Kevo1 = 2;
constexpr uint16_t kLastListOption2 = 1;

PrintMethod SupportedMethod(PrintMethod method, const PrinterModel& model)
{
    const bool supported = (method == PrintMethod::DirectThermal && SupportsDirectThermal(model)) ||
                           (method == PrintMethod::ThermalTransfer && SupportsThermalTransfer(model));
    return supported ? method : PrintMethod::PrinterSetting;
}

// Mark falls back to Gap first, and the result is then tested for a gap sensor, so the order
// matters: with neither sensor, Mark ends as PrinterSetting. The enum is signed, so a stored value
// can be out of range at either end.
MediaSensor SupportedSensor(MediaSensor sensor, const PrinterModel& model)
{
    if (sensor == MediaSensor::Mark && !HasMarkSensor(model))
        sensor = MediaSensor::Gap;
    if (sensor == MediaSensor::Gap && !HasGapSensor(model))
        return MediaSensor::PrinterSetting;
    return sensor < MediaSensor::Gap || sensor > MediaSensor::PrinterSetting ? MediaSensor::PrinterSetting : sensor;
}

// Steps down in the same way: PartialCut becomes Cut, and Cut becomes TearOff without a cutter.
// The enum is unsigned, so only the upper end needs a test.
MediaAction SupportedAction(MediaAction action, const PrinterModel& model)
{
    if (action == MediaAction::PartialCut && !HasPartialCut(model))
        action = MediaAction::Cut;
    if (action == MediaAction::Cut && !HasCutter(model))
        return MediaAction::TearOff;
    return action > MediaAction::PartialCut ? MediaAction::TearOff : action;
}

// The limit is fixed in dots, so its length depends on the vertical resolution: at 300 dots per
// inch, 120 dots are 0.4 inch, or 10160 micrometres.
int32_t MaxShift(const PrinterModel& model)
{
    return OLength().SetDots(model.GetResolutionY(), kMaxShiftDots).GetMicrometers();
}

}  // namespace

uint16_t GetFamilyDevModeSize()
{
    return sizeof(FamilyDevModeBlock_Norvik);
}

void SetFamilyDevModeDefaults(FamilyDevModeBlock* block, const PrinterModel& model)
{
    if (block)
        FamilyDevModeBlock_Norvik::From(block)->SetFamilyDefaults(model);
}

void FamilyDevModeBlock_Norvik::SetFamilyDefaults(const PrinterModel& model)
{
    InitCommon(model);
    // Leaves out the trailer, whereas GetFamilyDevModeSize counts it.
    DataSize = sizeof *this - sizeof Trailer;
    Version = kBlockVersion;

    Method = PrintMethod::PrinterSetting;
    Darkness = kDefaultDarkness;
    OldHandling = OldMediaHandling::Converted;
    Sensor = MediaSensor::PrinterSetting;
    CutCount = 1;
    Reserved1 = 0;
    StopOffset = 0;
    GapHeight = MarkHeight = kDefaultGapOrMarkHeight;
    GapOffset = MarkOffset = 0;
    ListOption1 = ListOption2 = 0;
    Action = MediaAction::TearOff;
    Cutting = CutMode::EveryPage;
    Shift = 0;
    PrintSpeed = GetDefaultPrintSpeed(model);
    PrinterSettingFlags = kUsePrinterShift | kUsePrinterSpeedAndDarkness;
    Reserved2 = 0;
}

void FamilyDevModeBlock_Norvik::ValidateFamily(const PrinterModel& model)
{
    Validate(model);
    ClampNumbers(model);
    // Converted marks a block that is already in the new form. Converting it again would overwrite
    // its Action, Cutting and Shift.
    if (OldHandling != OldMediaHandling::Converted)
        ConvertOldMediaHandling(model);
    ValidateChoices(model);
}

void FamilyDevModeBlock_Norvik::ClampNumbers(const PrinterModel& model)
{
    ClampField(Darkness, 0, kMaxDarkness);
    ClampField(StopOffset, -kMaxStopOffset, kMaxStopOffset);
    // A model of neither KEVO generation gets the lower limit, 127.
    ClampField(CutCount, 1, IsKevo2(model) ? kMaxCutCountKevo2 : kMaxCutCountKevo1);
    ClampField(GapHeight, 0, kMaxGapOrMark);
    ClampField(GapOffset, 0, kMaxGapOrMark);
    ClampField(MarkHeight, 0, kMaxGapOrMark);
    ClampField(MarkOffset, 0, kMaxGapOrMark);
    // A speed between two listed ones stays as it is. Without a list both bounds are the default
    // speed, which then replaces any other value.
    ClampField(PrintSpeed, GetMinimumPrintSpeed(model), GetMaximumPrintSpeed(model));
    ClampField(Shift, -MaxShift(model), MaxShift(model));
}

// On a model with a cutter, CutAfterCount with a CutCount of 5 becomes Cut with AfterCount, and
// the 5 is kept. Without a cutter, and for TearOff or an unknown value, the result is TearOff with
// EveryPage.
void FamilyDevModeBlock_Norvik::ConvertOldMediaHandling(const PrinterModel& model)
{
    const bool cuts = OldHandling == OldMediaHandling::CutAfterJob || OldHandling == OldMediaHandling::CutAfterCount;
    Action = MediaAction::TearOff;
    Cutting = CutMode::EveryPage;
    if (OldHandling == OldMediaHandling::None) {
        Action = MediaAction::None;
    } else if (OldHandling == OldMediaHandling::PeelOff) {
        Action = MediaAction::PeelOff;
    } else if (cuts && HasCutter(model)) {
        Action = MediaAction::Cut;
        Cutting = OldHandling == OldMediaHandling::CutAfterJob ? CutMode::AfterJob : CutMode::AfterCount;
    }
    Shift = 0;
    OldHandling = OldMediaHandling::Converted;
}

void FamilyDevModeBlock_Norvik::ValidateChoices(const PrinterModel& model)
{
    Method = SupportedMethod(Method, model);
    Sensor = SupportedSensor(Sensor, model);
    Action = SupportedAction(Action, model);
    if (ListOption1 > (IsKevo1(model) ? kLastListOption1Kevo1 : kLastListOption1))
        ListOption1 = 0;
    if (ListOption2 > kLastListOption2)
        ListOption2 = 0;
    if (Cutting > CutMode::AfterCount)
        Cutting = CutMode::EveryPage;
    // Has to follow the check above, which may just have reset Cutting to EveryPage.
    if (Cutting == CutMode::EveryPage)
        CutCount = 1;
}
