// The whole family block of a Norvik device mode: the core's common head, the media and print settings, the trailer.
#pragma once

#include "platform/win32.h"
#include "stock/family_dev_mode_block.h"

#include <cstdint>

class PrinterModel;

enum class PrintMethod : int32_t { DirectThermal, ThermalTransfer, PrinterSetting };
enum class MediaSensor : int32_t { Gap, Mark, Continuous, PrinterSetting };
// The post-print action, and how often the two cutting actions cut.
enum class MediaAction : uint16_t { PrinterSetting, None, TearOff, PeelOff, Cut, PartialCut };
enum class CutMode : uint16_t { EveryPage, AfterIdenticalCopies, AfterJob, AfterCount };

// What older device modes stored in place of the post-print action and the cut mode.
enum class OldMediaHandling : int32_t { Converted = -1, None, PeelOff, TearOff, CutAfterJob, CutAfterCount };

// Stored as is, and read by the rendering library. Lengths are micrometres.
#pragma pack(push, 1)
struct FamilyDevModeBlock_Norvik : FamilyDevModeBlock {
    static constexpr int32_t kMaxDarkness = 15;
    static constexpr int32_t kMaxCutCountKevo1 = 127;
    static constexpr int32_t kMaxCutCountKevo2 = 65535;

    // Bits of PrinterSettingFlags.
    static constexpr uint16_t kUsePrinterShift = 0x1;
    static constexpr uint16_t kUsePrinterSpeedAndDarkness = 0x2;

    PrintMethod Method;
    int32_t Darkness;
    OldMediaHandling OldHandling;
    MediaSensor Sensor;
    int32_t CutCount;
    int32_t Reserved1;
    int32_t StopOffset;
    int32_t GapHeight, GapOffset;
    int32_t MarkHeight, MarkOffset;
    uint16_t ListOption1;  // 0 to 4; "KEVO1" printers know only 0 to 2
    uint16_t ListOption2;  // 0 or 1
    MediaAction Action;
    CutMode Cutting;
    int32_t Shift;
    int32_t PrintSpeed;  // micrometres per second
    uint16_t PrinterSettingFlags;
    uint16_t Reserved2;
    DevModeTrailer Trailer;

    // The whole block of which `head`, a result of FamilyDevModeBlock::Find, is the start. Null stays null.
    [[nodiscard]] static FamilyDevModeBlock_Norvik* From(FamilyDevModeBlock* head)
    {
        return static_cast<FamilyDevModeBlock_Norvik*>(head);
    }

    [[nodiscard]] bool UsesPrinterSetting(uint16_t flag) const { return (PrinterSettingFlags & flag) != 0; }
    void UsePrinterSetting(uint16_t flag, bool use)
    {
        PrinterSettingFlags = use ? PrinterSettingFlags | flag : PrinterSettingFlags & ~flag;
    }

    // The defaults of everything but the trailer.
    void SetFamilyDefaults(const PrinterModel& model);

    // Replaces each value that the model cannot do. Only the family's pages call it; merges take values as they come.
    void ValidateFamily(const PrinterModel& model);

private:
    void ClampNumbers(const PrinterModel& model);
    void ConvertOldMediaHandling(const PrinterModel& model);
    void ValidateChoices(const PrinterModel& model);
};
#pragma pack(pop)
static_assert(sizeof(FamilyDevModeBlock_Norvik) == 1132);
