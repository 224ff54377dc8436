// A printer font that not every printer of a model has: one from the model's list, or one that the user describes.
#pragma once

#include "fonts/charsets/encoding_table.h"
#include "fonts/downloaded/downloaded_font_type.h"
#include "fonts/fixed_point.h"
#include "foundation/string.h"
#include "platform/win32.h"

#include <cstdint>

class ORegistry;

enum class OptionalFontCategory : uint16_t { Predefined, Custom };

// Stored numbers outside the two enumerations are kept, and behave as TrueType and Predefined.
struct OptionalFontInfo {
    [[nodiscard]] bool IsBitmap() const { return Type == DownloadedFontType::Bitmap; }
    [[nodiscard]] bool IsCustom() const { return Category == OptionalFontCategory::Custom; }
    // "Bitmap" in any case gives Bitmap, every other text TrueType.
    void SetTypeFromText(const OString& text);

    // In points. Like those of the ratios, the setter rounds halves away from zero and checks no range.
    [[nodiscard]] float GetBaseSize() const;
    void SetBaseSize(float points);

    // 1.0 is 100 %.
    [[nodiscard]] float GetNominalWidth() const { return FromFixedPoint(NominalWidth); }
    [[nodiscard]] float GetHorizontalRatio() const { return FromFixedPoint(HorizontalRatio); }
    [[nodiscard]] float GetVerticalRatio() const { return FromFixedPoint(VerticalRatio); }
    void SetNominalWidth(float ratio) { NominalWidth = ToFixedPoint(ratio); }
    void SetHorizontalRatio(float ratio) { HorizontalRatio = ToFixedPoint(ratio); }
    void SetVerticalRatio(float ratio) { VerticalRatio = ToFixedPoint(ratio); }

    // Continues a CRC-32 over every field.
    [[nodiscard]] uint32_t ComputeChecksum(uint32_t seed) const;
    [[nodiscard]] bool operator==(const OptionalFontInfo& other) const
    {
        return ComputeChecksum(0) == other.ComputeChecksum(0);
    }

    // Both work on the registry's base path, and only on the fields that the category and the type use. Missing values
    // read as empty or 0; false means that a write failed.
    void ReadRegistry(const ORegistry& registry);
    [[nodiscard]] bool WriteRegistry(const ORegistry& registry) const;

    // The key that the record was loaded from or last saved under; empty when it has none. Not part of the checksum. A
    // copy that becomes another record must drop it.
    OString StoredKey;
    OString Name;
    OString Provider;
    DownloadedFontType Type = DownloadedFontType::TrueType;  // or Bitmap
    OptionalFontCategory Category = OptionalFontCategory::Predefined;
    OString Description;
    OString CharacterSet;  // its name
    OString FileName;
    OString FontID;
    OString FontGroup;  // the model's font group that a predefined font adds
    uint32_t Location = '*';

    // Custom fonts only.
    uint16_t CodePage = static_cast<uint16_t>(GetACP());
    uint16_t SourceCodePage = CodePage;
    OString ScreenFont = "Arial";  // the Windows face that stands in for the font
    uint8_t Italic = 0;            // 0 or 1; a stored byte of another value is kept as it is
    uint32_t Weight = FW_NORMAL;
    uint32_t NominalWidth = kFixedPointOne;
    uint32_t HorizontalRatio = kFixedPointOne;
    uint32_t VerticalRatio = kFixedPointOne;

    // Custom bitmap fonts only.
    uint32_t BaseSize = kDefaultPointSize;  // tenths of a point
    CharacterTable EncodingTable;
};
