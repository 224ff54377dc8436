// The binary form of a data font, as the registry, settings documents and "SBF1" files hold it: a header, then the
// block of the font's kind. The rendering library reads it too, so reserved bytes are carried unchanged.
#pragma once

#include "platform/win32.h"

#include <cstddef>
#include <cstdint>

enum class DataFontKind : uint32_t { LinearBarCode = 1, TwoDimensionalBarCode, Rfid, Utility };

// Apart from Adjustment, as in LOGFONT.
struct DataFontAttributes {
    uint16_t Weight = FW_NORMAL;
    int16_t Adjustment = 0;
    uint8_t Italic = 0, Underline = 0, StrikeOut = 0;
    uint8_t CharacterSet = ANSI_CHARSET;
    uint8_t OutputPrecision = 0, ClipPrecision = 0, Quality = 0;
    uint8_t PitchAndFamily = FF_MODERN;
};

struct DataFontHeader {
    DataFontAttributes Attributes;
    char Name[32];  // without a nul when it is full
    DataFontKind Kind;
    uint32_t Resolution;
    uint32_t Flags;
    uint16_t CodePage;
    uint8_t Reserved[14];
};
static_assert(sizeof(DataFontHeader) == 72);
static_assert(offsetof(DataFontHeader, Kind) == 44);

// Lengths are in dots at the font's resolution.
struct LinearBarCodeBlock {
    uint16_t Size;
    uint8_t Reserved1[26];
    uint32_t GuardBarLength;  // UPC and EAN
    uint16_t Symbology;
    uint16_t ModuleWidth;
    uint8_t Reserved2[6];
    uint16_t RatioWhole, RatioHundredths;
    uint16_t Option;
    uint16_t CheckDigit, SecondCheckDigit;
    uint16_t HumanReadable, HumanReadableAbove;
    uint16_t StartCharacter, StopCharacter;  // Codabar; old Code 128 fonts keep their encoding and its flag here
    uint8_t Reserved3[8];
    uint16_t Supplement;  // UPC and EAN: a BarCodeSupplement
    uint16_t Reserved4;
    uint16_t Parameters[2];  // 1 in a new font
    uint8_t Reserved5[12];
    uint16_t JapanPostOption;
    uint16_t Reserved6;
    uint32_t Code128Encoding;
};
static_assert(sizeof(LinearBarCodeBlock) == 96);
static_assert(offsetof(LinearBarCodeBlock, RatioWhole) == 42);
static_assert(offsetof(LinearBarCodeBlock, Supplement) == 68);
static_assert(offsetof(LinearBarCodeBlock, JapanPostOption) == 88);

struct TwoDimensionalBarCodeBlock {
    uint16_t Size;
    uint8_t Reserved1[4];
    uint16_t Symbology;
    uint8_t Reserved2[16];
    uint16_t Option;
    uint16_t ModuleWidth;
    uint32_t Length;
    uint16_t HumanReadable, HumanReadableAbove;
    uint8_t Reserved3[8];
    uint16_t ParameterA;     // fixed for each symbology
    uint16_t Parameters[7];  // "fonts/datafonts/barcode_parameters.h" names them
    uint8_t Reserved4[12];
};
static_assert(sizeof(TwoDimensionalBarCodeBlock) == 72);
static_assert(offsetof(TwoDimensionalBarCodeBlock, Option) == 24);
static_assert(offsetof(TwoDimensionalBarCodeBlock, Parameters) == 46);

// The font's kind tells which layout is meant. Both are always safe to use, as long as they are reached through the
// union: a stored font's symbology need not agree with its kind.
union BarCodeBlock {
    LinearBarCodeBlock Linear;
    TwoDimensionalBarCodeBlock TwoDimensional;
};

struct RfidBlock {
    uint16_t Size;
    uint8_t Reserved[10];
    uint32_t TagType;  // an RfidTagType bit
    uint16_t Mode;
    uint16_t WriteProtected;
    uint16_t StartBlock;
    uint16_t Segment;  // an RfidSegment bit
    uint32_t VariantCode;
    char VariantName[128];
};
static_assert(sizeof(RfidBlock) == 156);
static_assert(offsetof(RfidBlock, VariantCode) == 24);

constexpr size_t kBarCodeRecordSize = sizeof(DataFontHeader) + sizeof(BarCodeBlock);
constexpr size_t kRfidRecordSize = sizeof(DataFontHeader) + sizeof(RfidBlock);
