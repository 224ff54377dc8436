// A row of the Fonts page's list.
#pragma once

#include "fonts/alias/alias_font.h"
#include "fonts/datafonts/barcode_font.h"
#include "fonts/datafonts/rfid_font.h"
#include "fonts/downloaded/downloaded_font.h"
#include "fonts/optional/optional_font.h"
#include "foundation/string.h"
#include "pages/fonts/renderer_queries.h"

#include <cstdint>
#include <variant>

// The bits of the view mask, which is stored.
namespace FontKind {
inline constexpr uint32_t kResident = 0x01;
inline constexpr uint32_t kDownloaded = 0x02;
inline constexpr uint32_t kBarCode = 0x04;
inline constexpr uint32_t kRfid = 0x08;
inline constexpr uint32_t kSubstitution = 0x10;
inline constexpr uint32_t kOptional = 0x20;
inline constexpr uint32_t kAlias = 0x40;

inline constexpr uint32_t kAllButResident = kDownloaded | kBarCode | kRfid | kSubstitution | kOptional | kAlias;
}  // namespace FontKind

[[nodiscard]] constexpr uint32_t FontKindOf(AliasFontKind kind)
{
    return kind == AliasFontKind::Alias ? FontKind::kAlias : FontKind::kSubstitution;
}

// Stored by number.
enum class FontColumn : uint32_t { Name = 1, Type, Description };

struct ResidentFontInfo {
    OString FaceName;
    PrinterFontMetrics Metrics;
};

// Never null, and not owned.
using FontRecord =
    std::variant<ResidentFontInfo*, DownloadedFont*, DataFont_BarCode*, DataFont_RFID*, AliasFont*, OptionalFontInfo*>;

struct FontColumnTexts {
    OString Name, Type, Description;
};

struct FontDisplay {
    uint32_t Kind;  // one FontKind bit
    FontRecord Font;
    FontColumnTexts Texts;
};
