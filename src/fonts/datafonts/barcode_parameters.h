// What each symbology keeps in the parameter words of a bar-code font.
#pragma once

#include <cstdint>

// Values of LinearBarCodeBlock::Supplement.
namespace BarCodeSupplement {
constexpr uint16_t kNone = 0;
constexpr uint16_t kTwoDigits = 2;
constexpr uint16_t kFiveDigits = 5;
constexpr uint16_t kEither = 0xFFFF;
}  // namespace BarCodeSupplement

// Below, `Index` lists positions in TwoDimensionalBarCodeBlock::Parameters, and the constants are values.

namespace Pdf417Parameter {
enum Index { kCorrectionLevel, kTruncated, kColumns, kRowHeight = 4 };
constexpr uint16_t kAutoCorrectionLevel = 0xFFFF;
}  // namespace Pdf417Parameter

namespace MicroPdf417Parameter {
enum Index { kColumns = 2, kRows, kRowHeight };  // 0 columns: chosen by the printer
}  // namespace MicroPdf417Parameter

namespace DataMatrixParameter {
enum Index { kErrorCorrection, kFormat, kFunctionCode, kInverse, kShape = 6 };
constexpr uint16_t kEcc200 = 200;
constexpr uint16_t kFunctionCodeUsed = 0x100;  // beside the code in the low byte
constexpr uint16_t kSquare = 0;
constexpr uint16_t kRectangle = 1;
}  // namespace DataMatrixParameter

namespace MaxiCodeParameter {
enum Index { kMode, kZipperBlock, kContrastBlock };
}  // namespace MaxiCodeParameter

// Also MicroQRCode.
namespace QrCodeParameter {
enum Index { kModel, kMask, kErrorCorrection, kInputMode };
constexpr uint16_t kNoMask = 8;
constexpr uint16_t kAutoMask = 9;
constexpr uint16_t kAlphanumericInput = 'A';
}  // namespace QrCodeParameter

namespace AztecParameter {
enum Index { kErrorCorrection, kLayers, kSymbolType, kOptionFlag };
constexpr uint16_t kCompact = 1;
constexpr uint16_t kFullRange = 2;
}  // namespace AztecParameter

// Also Composite.
namespace RssParameter {
enum Index { kType, kSegmentsPerRow = 2 };
constexpr uint16_t kExpanded = 5;
}  // namespace RssParameter

namespace CodeOneParameter {
enum Index { kVersion };
}  // namespace CodeOneParameter

// Code16K and Code49.
namespace StackedCodeParameter {
enum Index { kRowHeight };
}  // namespace StackedCodeParameter
