// The code pages in which the data of a bar-code or RFID font can be encoded.
#pragma once

#include <cstdint>

class prtpage;

// Lists those that the system has, each with its number as the item data, and selects the given one if it is there.
void FillCodePageCombo(const prtpage& page, int listId, unsigned selected);

// DEFAULT_CHARSET for the Unicode code pages and for any that is not offered.
[[nodiscard]] uint8_t CodePageToDataFontCharset(unsigned codePage);
