// The code pages in which the data of a bar-code or RFID font can be encoded.
#include "pages/fonts/barcode/data_font_code_pages.h"

#include "core/page/prtpage.h"
#include "pages/fonts/barcode/choice_list.h"

#include <algorithm>

namespace {

// Offers the code pages of one fixed table in a combo box and maps a chosen number to the
// character set that goes with it. Both functions read the same table, so a new row serves the
// list and the lookup together. The item data is the code page number, which is also the key of
// the lookup.
struct DataCodePage {
    unsigned Number;
    const char* Name;
    uint8_t Charset;
};

// In display order.
constexpr DataCodePage kDataCodePages[] = {
    {874, "ANSI 874", THAI_CHARSET},         {932, "ANSI 932", SHIFTJIS_CHARSET},
    {936, "ANSI 936", GB2312_CHARSET},       {949, "ANSI 949", HANGUL_CHARSET},
    {950, "ANSI 950", CHINESEBIG5_CHARSET},  {1250, "ANSI 1250", EASTEUROPE_CHARSET},
    {852, "OEM 852", EASTEUROPE_CHARSET},    {1251, "ANSI 1251", RUSSIAN_CHARSET},
    {855, "OEM 855", RUSSIAN_CHARSET},       {866, "OEM 866", RUSSIAN_CHARSET},
    {1252, "ANSI 1252", ANSI_CHARSET},       {850, "OEM 850", ANSI_CHARSET},
    {1253, "ANSI 1253", GREEK_CHARSET},      {737, "OEM 737", GREEK_CHARSET},
    {869, "OEM 869", GREEK_CHARSET},         {1254, "ANSI 1254", TURKISH_CHARSET},
    {857, "OEM 857", TURKISH_CHARSET},       {1255, "ANSI 1255", HEBREW_CHARSET},
    {862, "OEM 862", HEBREW_CHARSET},        {1256, "ANSI 1256", ARABIC_CHARSET},
    {1257, "ANSI 1257", BALTIC_CHARSET},     {775, "OEM 775", BALTIC_CHARSET},
    {1258, "ANSI 1258", VIETNAMESE_CHARSET}, {CP_UTF7, "UTF-7", DEFAULT_CHARSET},
    {CP_UTF8, "UTF-8", DEFAULT_CHARSET},
};

}  // namespace

void FillCodePageCombo(const prtpage& page, int listId, unsigned selected)
{
    Choices choices;
    for (const auto& [number, name, charset] : kDataCodePages) {
        // A font that names a page left out here gets a list with nothing selected.
        if (!IsValidCodePage(number))
            continue;
        // The Unicode rows belong to no single script. The others are named after their character
        // set, so 1251, 855 and 866 share a script name and differ only in the brackets.
        const OString script = charset == DEFAULT_CHARSET ? OString("Unicode") : page.GetValueText(charset);
        choices.push_back({script + " (" + name + ")", static_cast<int>(number)});
    }
    FillChoices(page, listId, choices, static_cast<int>(selected));
}

uint8_t CodePageToDataFontCharset(unsigned codePage)
{
    // 866 gives RUSSIAN_CHARSET, while 0, the result of a list without a selection, matches no
    // row.
    const auto row = std::ranges::find(kDataCodePages, codePage, &DataCodePage::Number);
    return row == std::end(kDataCodePages) ? DEFAULT_CHARSET : row->Charset;
}
