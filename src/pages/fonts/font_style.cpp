// The weight and slant of a face: their names, and the combo box that offers them.
#include "pages/fonts/font_style.h"

#include "pages/fonts/font_ids.h"

#include <set>

namespace {

// Packs a face's weight and slant into one key, names such keys, and offers them in a combo box.
// Keys made from a LOGFONT equal those built from a weight and an italic flag, so the two can be
// compared directly. Fill reduces a face's fonts to its distinct keys and settles on one of them
// as Value.
constexpr int kWeightsPerName = 100;

}  // namespace

StyleKey MakeStyleKey(uint32_t weight, bool italic)
{
    // Bold italic is MAKELONG(1, 700), or 0x02BC0001. With the weight on top, keys sort by weight
    // first, and upright comes before italic.
    return static_cast<StyleKey>(MAKELONG(italic, weight));
}

StyleKey StyleKeyOf(const LOGFONTW& font)
{
    return MakeStyleKey(font.lfWeight, font.lfItalic != 0);
}

uint16_t WeightOf(StyleKey style)
{
    return HIWORD(style);
}

bool IsItalic(StyleKey style)
{
    return LOWORD(style) != 0;
}

OString GetStyleName(const UDialog& dialog, StyleKey style)
{
    if (style == MakeStyleKey(FW_NORMAL, true))
        return dialog.LoadString(IDS_STYLE_ITALIC);

    // Integer division: 700 and 750 both load the string seven after IDS_FIRST_WEIGHT.
    const OString weight = dialog.LoadString(IDS_FIRST_WEIGHT + WeightOf(style) / kWeightsPerName);
    return IsItalic(style) ? weight + " " + dialog.LoadString(IDS_STYLE_ITALIC) : weight;
}

OString GetFullFontName(const UDialog& dialog, const OString& face, StyleKey style)
{
    return style == MakeStyleKey(FW_NORMAL, false) ? face : face + " " + GetStyleName(dialog, style);
}

uint8_t FindStyleCharSet(const FontEnumerations& face, StyleKey style, uint8_t fallback)
{
    uint8_t charSet = fallback;
    for (const FontEnumeration& font : face.Fonts) {
        if (StyleKeyOf(font.LogFont) == style)
            charSet = font.LogFont.lfCharSet;
    }
    return charSet;
}

void UComboBox_Style::Fill(const FontEnumerations& face)
{
    std::set<StyleKey> styles;
    for (const FontEnumeration& font : face.Fonts)
        styles.insert(StyleKeyOf(font.LogFont));

    ResetContent();
    if (styles.empty())
        return;
    for (const StyleKey style : styles)
        AddString(GetStyleName(*GetDialog(), style), style);

    // For a bold italic Value the order is bold italic, bold, italic, regular, then the face's
    // lowest key. A zero key never ends the search, so a Value of None moves on to regular.
    const StyleKey candidates[] = {Value, MakeStyleKey(WeightOf(Value), false),
                                   MakeStyleKey(FW_NORMAL, IsItalic(Value)), MakeStyleKey(FW_NORMAL, false),
                                   *styles.begin()};
    for (const StyleKey style : candidates) {
        if (SelectData(style) && style != StyleKey::None)
            break;
    }
    Value = GetSelectedData();
}

int FindTypedItem(const UComboBox& list)
{
    return list.GetItemTexts().Find(list.GetText().Trimmed(), /*caseSensitive=*/false);
}
