// The bits of the two option words of BarCodeCapabilities.
#pragma once

#include <cstdint>

// Bits of `options` for Code39, Code93, Codabar, I-2/5, MSI and Code11: the wide-to-narrow ratios.
namespace RatioCaps {
constexpr uint32_t kVariable = 1u << 12;
constexpr uint32_t k2To1 = 1u << 13;
constexpr uint32_t k11To5 = 1u << 14;
constexpr uint32_t k9To4 = 1u << 15;
constexpr uint32_t k7To3 = 1u << 16;
constexpr uint32_t k12To5 = 1u << 17;
constexpr uint32_t k5To2 = 1u << 18;
constexpr uint32_t k13To5 = 1u << 19;
constexpr uint32_t k8To3 = 1u << 20;
constexpr uint32_t k11To4 = 1u << 21;
constexpr uint32_t k14To5 = 1u << 22;
constexpr uint32_t k3To1 = 1u << 23;
}  // namespace RatioCaps

// Bits of `hrOptions`. Bits 16 and up depend on the symbology.
namespace HumanReadableCaps {
constexpr uint32_t kOffsetVertical = 1u << 0;
constexpr uint32_t kOffsetHorizontal = 1u << 1;
constexpr uint32_t kAbove = 1u << 2;
constexpr uint32_t kBelow = 1u << 3;
constexpr uint32_t kAlignLeft = 1u << 4;
constexpr uint32_t kAlignRight = 1u << 5;
constexpr uint32_t kAlignCenter = 1u << 6;
constexpr uint32_t kAlignBar = 1u << 7;
constexpr uint32_t kShowCheckDigit = 1u << 8;
constexpr uint32_t kHideCheckDigit = 1u << 9;
constexpr uint32_t kShowStartStop = 1u << 10;
constexpr uint32_t kHideStartStop = 1u << 11;
constexpr uint32_t kSelectFont = 1u << 15;

// Code39
constexpr uint32_t kTranslationOn = 1u << 16;
constexpr uint32_t kTranslationOff = 1u << 17;

// UPC and EAN: the digits printed outside the bars
constexpr uint32_t kSplitDigits = 1u << 16;
constexpr uint32_t kNoSplitDigits = 1u << 17;
constexpr uint32_t kSmallSplitDigits = 1u << 18;
constexpr uint32_t kFullSplitDigits = 1u << 19;
}  // namespace HumanReadableCaps

// The namespaces below name the bits of `options` that belong to one symbology.

namespace Code39Caps {
constexpr uint32_t kNoFullAscii = 1u << 0;
constexpr uint32_t kStartStopRequired = 1u << 1;
constexpr uint32_t kCheckDigitRequired = 1u << 2;
constexpr uint32_t kStartStopVariable = 1u << 3;
}  // namespace Code39Caps

namespace Code93Caps {
constexpr uint32_t kNoFullAscii = 1u << 0;
}  // namespace Code93Caps

namespace Code128Caps {
constexpr uint32_t kAutoEncoding = 1u << 0;
constexpr uint32_t kNoManualEncoding = 1u << 1;
constexpr uint32_t kFixedEncoding = 1u << 2;
constexpr uint32_t kAutoAEncoding = 1u << 3;
}  // namespace Code128Caps

namespace CodabarCaps {
constexpr uint32_t kStartStopRequired = 1u << 0;
constexpr uint32_t kStartStopUppercase = 1u << 1;
}  // namespace CodabarCaps

// I-2/5 and MSI.
namespace CheckDigitCaps {
constexpr uint32_t kRequired = 1u << 0;
}  // namespace CheckDigitCaps

namespace UpcEanCaps {
constexpr uint32_t kCheckDigitRequired = 1u << 0;
constexpr uint32_t kNumberSystem1 = 1u << 1;
constexpr uint32_t kGuardBarVariable = 1u << 2;
constexpr uint32_t kGuardBarWithoutText = 1u << 3;
}  // namespace UpcEanCaps

// The positions at which a supplemental can be attached.
namespace SupplementalCaps {
constexpr uint32_t kAttached1 = 1u << 0;
constexpr uint32_t kAttached2 = 1u << 1;
constexpr uint32_t kAttached3 = 1u << 2;
constexpr uint32_t kAttached4 = 1u << 3;
constexpr uint32_t kAttached5 = 1u << 4;
}  // namespace SupplementalCaps

namespace Pdf417Caps {
constexpr uint32_t kNoTruncated = 1u << 0;
constexpr uint32_t kAutoCorrectionLevel = 1u << 1;
constexpr uint32_t kAutoColumns = 1u << 2;
}  // namespace Pdf417Caps

namespace MicroPdf417Caps {
constexpr uint32_t kNoAutoSize = 1u << 0;
}  // namespace MicroPdf417Caps

namespace CodablockCaps {
constexpr uint32_t kTypeA = 1u << 0;
constexpr uint32_t kTypeE = 1u << 1;
constexpr uint32_t kTypeF = 1u << 2;
}  // namespace CodablockCaps

namespace DataMatrixCaps {
constexpr uint32_t kEcc000 = 1u << 0;
constexpr uint32_t kEcc010 = 1u << 1;
constexpr uint32_t kEcc040 = 1u << 2;
constexpr uint32_t kEcc050 = 1u << 3;
constexpr uint32_t kEcc060 = 1u << 4;
constexpr uint32_t kEcc070 = 1u << 5;
constexpr uint32_t kEcc080 = 1u << 6;
constexpr uint32_t kEcc090 = 1u << 7;
constexpr uint32_t kEcc100 = 1u << 8;
constexpr uint32_t kEcc110 = 1u << 9;
constexpr uint32_t kEcc120 = 1u << 10;
constexpr uint32_t kEcc130 = 1u << 11;
constexpr uint32_t kEcc140 = 1u << 12;
constexpr uint32_t kEcc200 = 1u << 13;
constexpr uint32_t kWhiteOnBlack = 1u << 14;
constexpr uint32_t kRectangle = 1u << 15;
constexpr uint32_t kNoFunctionCode1 = 1u << 16;
constexpr uint32_t kAutoFormatId = 1u << 17;
constexpr uint32_t kManualRectangle = 1u << 18;
constexpr uint32_t kStructuredAppend = 1u << 19;
constexpr uint32_t kNoAutoSize = 1u << 20;
constexpr uint32_t kFunctionCode7 = 1u << 21;
constexpr uint32_t kFunctionCode3 = 1u << 22;
}  // namespace DataMatrixCaps

namespace MaxiCodeCaps {
constexpr uint32_t kMode2 = 1u << 0;
constexpr uint32_t kMode3 = 1u << 1;
constexpr uint32_t kMode4 = 1u << 2;
constexpr uint32_t kMode5 = 1u << 3;
constexpr uint32_t kMode6 = 1u << 4;
constexpr uint32_t kZipperBlock = 1u << 5;
constexpr uint32_t kContrastBlock = 1u << 6;
constexpr uint32_t kStructuredAppend = 1u << 7;
}  // namespace MaxiCodeCaps

// MicroQRCode has the mode and mask bits only.
namespace QrCodeCaps {
constexpr uint32_t kModel1 = 1u << 0;
constexpr uint32_t kModel2 = 1u << 1;
constexpr uint32_t kManualMode = 1u << 2;
constexpr uint32_t kAutoMode = 1u << 3;
constexpr uint32_t kManualMask = 1u << 4;
constexpr uint32_t kAutoMask = 1u << 5;
constexpr uint32_t kStructuredAppend = 1u << 6;
}  // namespace QrCodeCaps

namespace AztecCaps {
constexpr uint32_t kAutoFinder = 1u << 0;
constexpr uint32_t kCompactFinder = 1u << 1;
constexpr uint32_t kFullFinder = 1u << 2;
constexpr uint32_t kWhiteOnBlack = 1u << 3;
constexpr uint32_t kAutoErrorCorrection = 1u << 4;
constexpr uint32_t kAutoLayers = 1u << 5;
constexpr uint32_t kStructuredAppend = 1u << 6;
}  // namespace AztecCaps

// RSS and Composite.
namespace RssCaps {
constexpr uint32_t kRss14 = 1u << 0;
constexpr uint32_t kTruncated = 1u << 1;
constexpr uint32_t kStacked = 1u << 2;
constexpr uint32_t kOmnidirectional = 1u << 3;
constexpr uint32_t kLimited = 1u << 4;
constexpr uint32_t kExpanded = 1u << 5;
constexpr uint32_t kExpandedStacked = 1u << 6;
constexpr uint32_t kManualSegmentsPerRow = 1u << 16;
}  // namespace RssCaps

// The linear components that Composite has beside those of RSS.
namespace CompositeCaps {
constexpr uint32_t kEan8 = 1u << 8;
constexpr uint32_t kEan13 = 1u << 9;
constexpr uint32_t kUpcA = 1u << 10;
constexpr uint32_t kUpcE = 1u << 11;
constexpr uint32_t kCode128CcAB = 1u << 12;
constexpr uint32_t kCode128CcC = 1u << 13;
}  // namespace CompositeCaps

namespace JapanPostCaps {
constexpr uint32_t kHighPriority = 1u << 0;
}  // namespace JapanPostCaps

namespace PlanetCaps {
constexpr uint32_t kDigits12 = 1u << 0;
constexpr uint32_t kDigits14 = 1u << 1;
}  // namespace PlanetCaps

namespace TelepenCaps {
constexpr uint32_t kCheckDigitRequired = 1u << 0;
constexpr uint32_t kNumericMode = 1u << 1;
}  // namespace TelepenCaps
