// Whether a font's file would take the place of a file that the printer keeps for another font.
#pragma once

#include "foundation/string.h"

#include <cstdint>

class DownloadedFont;
class prtui;

// The sentence that names the font whose printer file of that name and location a download would overwrite, or empty
// when there is none. The printer ignores letter case in file names. The font itself is passed over: its own file is
// its own, in any letters.
[[nodiscard]] OString DescribeFileClash(prtui& owner, const DownloadedFont& font, uint32_t location,
                                        const OString& fileName);
