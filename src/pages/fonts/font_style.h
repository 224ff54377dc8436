// The weight and slant of a face: their names, and the combo box that offers them.
#pragma once

#include "fonts/gdi/font_enumeration.h"
#include "foundation/string.h"
#include "platform/win32.h"
#include "toolkit/combo_box.h"
#include "toolkit/dialog.h"

#include <cstdint>

// The weight in the high word, 1 for italic in the low word. Keys sort as style lists do.
enum class StyleKey : uint32_t { None };

[[nodiscard]] StyleKey MakeStyleKey(uint32_t weight, bool italic);
[[nodiscard]] StyleKey StyleKeyOf(const LOGFONTW& font);
[[nodiscard]] uint16_t WeightOf(StyleKey style);
[[nodiscard]] bool IsItalic(StyleKey style);

// "Regular", "Italic", "Bold Italic".
[[nodiscard]] OString GetStyleName(const UDialog& dialog, StyleKey style);
// "Arial", "Arial Italic", "Arial Bold Italic".
[[nodiscard]] OString GetFullFontName(const UDialog& dialog, const OString& face, StyleKey style);

// The last character set in which the face has that style.
[[nodiscard]] uint8_t FindStyleCharSet(const FontEnumerations& face, StyleKey style, uint8_t fallback = ANSI_CHARSET);

// Value is the current style.
class UComboBox_Style : public UComboBox_Data<StyleKey> {
public:
    // Lists the styles of a face and makes the one nearest to Value current. A face without any leaves Value alone.
    void Fill(const FontEnumerations& face);
};

// The first item that equals the typed text, but for letter case and white space around it; -1 when there is none.
[[nodiscard]] int FindTypedItem(const UComboBox& list);
