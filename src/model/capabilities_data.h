// What a printer model can draw and do: lines, boxes, print methods, bar codes, default fonts and post-print actions.
// One flat, self-describing block, copied whole into and out of the model-data storage.
#pragma once

#include "model/barcode/barcode_capabilities.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Bits of CapabilitiesData::lineCaps.
namespace LineCaps {
constexpr uint16_t kLine = 0x0001;
constexpr uint16_t kColorPen = 0x0002;
constexpr uint16_t kDiagonal = 0x0004;
constexpr uint16_t kWhitePen = 0x0010;
constexpr uint16_t kDiagonalWhitePen = 0x0020;
constexpr uint16_t kInversePen = 0x0040;
constexpr uint16_t kDiagonalInversePen = 0x0080;
}  // namespace LineCaps

// Bits of CapabilitiesData::boxCaps.
namespace BoxCaps {
constexpr uint16_t kBox = 0x0001;
constexpr uint16_t kColorPen = 0x0002;
constexpr uint16_t kEllipse = 0x0008;
constexpr uint16_t kRounded = 0x0010;
constexpr uint16_t kCircle = 0x0020;
constexpr uint16_t kWhitePen = 0x0040;
constexpr uint16_t kInversePen = 0x0080;
constexpr uint16_t kFilledCircle = 0x0100;
constexpr uint16_t kFilledEllipse = 0x0200;
constexpr uint16_t kFilledRounded = 0x0400;
}  // namespace BoxCaps

// Bits of CapabilitiesData::methodCaps and of PostPrintActionCaps::restrictedMethods.
namespace MethodCaps {
constexpr uint16_t kSerialization = 0x0001;
constexpr uint16_t kStaticFields = 0x0002;
constexpr uint16_t kVariableData = 0x0004;
constexpr uint16_t kStaticGraphics = 0x0008;
constexpr uint16_t kStaticGraphicsOnly = 0x0010;  // in place of kStaticGraphics: no variable graphics beside them
constexpr uint16_t kGraphicCache = 0x0020;
constexpr uint16_t kFormatCache = 0x0040;
constexpr uint16_t kAnyCache = 0x0080;
constexpr uint16_t kTemplateExport = 0x0100;
}  // namespace MethodCaps

// Bits of CapabilitiesData::serializationRollCaps.
namespace SerializationRollCaps {
constexpr uint16_t kRolloverExpands = 0x0001;
constexpr uint16_t kRollunderContracts = 0x0002;
}  // namespace SerializationRollCaps

// Bits of CapabilitiesData::outputFlags.
namespace OutputFlags {
constexpr uint16_t kNoSerializedCopies = 0x0001;
constexpr uint16_t kInverse = 0x2000;
constexpr uint16_t kMirror = 0x4000;
constexpr uint16_t kAlwaysSet = 0x8010;
}  // namespace OutputFlags

// Bits of PostPrintActionCaps::methods: when the action can take place.
namespace ActionMethod {
constexpr uint16_t kContinuous = 0x0001;
constexpr uint16_t kBatch = 0x0002;
constexpr uint16_t kInterval = 0x0004;
constexpr uint16_t kImmediate = 0x0008;
constexpr uint16_t kSingle = 0x0010;
}  // namespace ActionMethod

// Index into CapabilitiesData::defaultFonts.
enum class DefaultFontKind { Text, BarCode };
constexpr size_t kDefaultFontCount = 2;

struct DefaultFontCaps {
    uint16_t weight;
    uint16_t size;
    char faceName[32];  // the model's font prefix, a blank and the font's name
};
static_assert(sizeof(DefaultFontCaps) == 36);

// Index into CapabilitiesData::actions.
enum class PostPrintAction { None, Cut, Pause, CutPause, Dispense, PartialCut };
constexpr size_t kPostPrintActionCount = 6;

struct PostPrintActionCaps {
    uint16_t methods;
    uint16_t restrictedMethods;
};
static_assert(sizeof(PostPrintActionCaps) == 4);

struct CapabilitiesData {
    uint16_t size;
    uint16_t barCodeRecordSize, barCodeOffset, barCodeCount;
    uint16_t reserved;
    uint16_t lineCaps;
    uint16_t boxCaps;
    uint16_t drawLines1D, drawLines2D;  // bar codes that the printer lacks can be drawn with lines
    uint16_t lineSupported, boxSupported;
    uint16_t drawLinesFirst1D, drawLinesFirst2D;  // and lines are the preferred way
    uint16_t methodCaps;
    int32_t serializationCountLimit, serializationStepLimit;
    uint16_t serializationRollCaps;
    uint16_t outputFlags;
    uint16_t defaultFontCount, defaultFontRecordSize, defaultFontOffset;
    uint16_t actionCount, actionRecordSize, actionOffset;
    std::array<BarCodeCapabilities, kBarCodeSymbologyCount> barCodes;  // see CapabilityTable::RecordAt
    std::array<DefaultFontCaps, kDefaultFontCount> defaultFonts;
    std::array<PostPrintActionCaps, kPostPrintActionCount> actions;
};
static_assert(sizeof(CapabilitiesData) == 2020);
static_assert(offsetof(CapabilitiesData, barCodes) == 52);
static_assert(offsetof(CapabilitiesData, defaultFonts) == 1924);
static_assert(offsetof(CapabilitiesData, actions) == 1996);
