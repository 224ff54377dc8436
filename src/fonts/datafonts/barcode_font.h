// The data font that prints its text as a linear or two-dimensional bar code.
#pragma once

#include "fonts/datafonts/data_font.h"
#include "fonts/datafonts/data_font_record.h"
#include "model/barcode/barcode_capabilities.h"

#include <cstdint>
#include <memory>
#include <span>

enum class HumanReadableText { None, Above, Below };

struct HumanReadableChoices {
    bool None, Above, Below;
};

// Stored by number.
enum class Code128Mode : uint16_t { Manual, Auto, AutoA, FixedA, FixedB, FixedC };

class DataFont_BarCode final : public DataFont {
public:
    // Code 39 with its text below.
    DataFont_BarCode();

    [[nodiscard]] std::unique_ptr<DataFont> Clone() const override;
    [[nodiscard]] Bytes GetRecord() const override;
    [[nodiscard]] bool ReadRecord(ByteSpan record) override;

    // Brings a fixed module width, the text, the Code 128 mode and the character set within what the model offers.
    // Changes nothing when it lacks the symbology.
    void ApplyModel(const PrinterModel& model) override;
    // Whether the model can print the symbology with the font's parameters.
    [[nodiscard]] bool IsSupportedByModel(const PrinterModel& model) const;

    // A stored font may name a number beyond the known symbologies, which no model supports.
    [[nodiscard]] BarCodeSymbology GetSymbology() const;
    // Sets the kind and the symbology's default parameters. The option, the module width and the text are kept.
    void SetSymbology(BarCodeSymbology symbology);

    // The orientation, in quarter turns.
    [[nodiscard]] uint16_t GetOption() const;
    void SetOption(uint16_t option);

    // Wide to narrow, times 100; 0 leaves it to the printer.
    [[nodiscard]] int GetRatio() const;
    void SetRatio(int ratio);

    // In dots, and in thousandths of an inch.
    [[nodiscard]] int GetModuleWidth() const;
    [[nodiscard]] int GetModuleWidthMils() const;
    void SetModuleWidthMils(int mils);
    // Sets the resolution and rescales the module width. Other lengths keep their dots.
    void ChangeResolution(uint32_t resolution);

    [[nodiscard]] HumanReadableText GetHumanReadableMode() const;
    void SetHumanReadableMode(HumanReadableText mode);
    [[nodiscard]] HumanReadableChoices GetHumanReadableChoices(const PrinterModel& model) const;

    [[nodiscard]] Code128Mode GetCode128Mode() const;
    void SetCode128Mode(Code128Mode mode);
    [[nodiscard]] bool GetCode128Flag() const;
    void SetCode128Flag(bool on);
    // Converts the encoding of an old font, and replaces a mode that the model lacks.
    void NormalizeCode128(const PrinterModel& model);

    // True for the postal codes and MaxiCode, whose module width ApplyModel sets.
    [[nodiscard]] static bool HasFixedModuleWidth(BarCodeSymbology symbology);
    // Whether a symbology's option word allows bars of these widths in dots.
    [[nodiscard]] static bool IsRatioSupported(int narrow, int wide, uint32_t options);
    // The 37 symbologies that are offered to users, in display order.
    [[nodiscard]] static std::span<const BarCodeSymbology> GetSymbologyOrder();

    // For the symbology's own parameters. Fields that have an accessor above are left to it.
    BarCodeBlock Block{};

private:
    [[nodiscard]] bool IsLinear() const { return GetKind() == DataFontKind::LinearBarCode; }
    [[nodiscard]] uint16_t GetBlockSize() const;
    [[nodiscard]] int MilsToDots(int mils) const;
    void ResetBlock();
    void SetDefaultParameters();
    void FitHumanReadableMode(const PrinterModel& model);
    [[nodiscard]] bool HasOldCode128Encoding() const;
    void ConvertOldCode128Encoding();
};
