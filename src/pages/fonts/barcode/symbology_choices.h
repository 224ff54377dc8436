// The items of the lists on the symbology option pages. `options` is the option word of the symbology's capability
// record, and an item's value is the word that a font stores for it.
#pragma once

#include "pages/fonts/barcode/choice_list.h"

#include <cstdint>

namespace SymbologyChoice {

// What most lists store to leave the choice to the printer.
inline constexpr int kAutomatic = 0;

[[nodiscard]] Choices CodabarGuards();
[[nodiscard]] Choices JapanPostOptions();
// Takes the option words of the two add-on symbologies.
[[nodiscard]] Choices AddOns(uint32_t twoDigitOptions, uint32_t fiveDigitOptions);
[[nodiscard]] Choices Code128Modes(uint32_t options);

[[nodiscard]] Choices Pdf417CorrectionLevels(uint32_t options);
[[nodiscard]] Choices Pdf417Columns(uint32_t options);
[[nodiscard]] Choices Pdf417RowHeights();
[[nodiscard]] Choices MicroPdf417Columns(uint32_t options);
[[nodiscard]] Choices MicroPdf417Rows(int columns);
[[nodiscard]] Choices StackedRowHeights();
[[nodiscard]] Choices RssTypes(uint32_t options);
[[nodiscard]] Choices RssSegments(uint32_t options);

[[nodiscard]] Choices CodeOneVersions();
[[nodiscard]] Choices MaxiCodeModes(uint32_t options);
[[nodiscard]] Choices QrModels(uint32_t options);
[[nodiscard]] Choices QrMasks(uint32_t options);
[[nodiscard]] Choices QrInputModes(uint32_t options);
[[nodiscard]] Choices QrCorrectionLevels(bool micro);
[[nodiscard]] Choices DataMatrixCorrectionLevels(uint32_t options);
[[nodiscard]] Choices DataMatrixFormats();
// The first is the one that replaces a code which the model lacks.
[[nodiscard]] Choices DataMatrixFunctionCodes(uint32_t options);
[[nodiscard]] Choices DataMatrixShapes();
[[nodiscard]] Choices AztecCorrectionLevels();
[[nodiscard]] Choices AztecLayers();
[[nodiscard]] Choices AztecSymbolTypes();

}  // namespace SymbologyChoice
