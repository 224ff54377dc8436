// Finding the font that keeps a printer file.
#include "fonts/printer_font_files.h"

#include <algorithm>

PrinterFileHolder FindPrinterFileHolder(const DownloadedFontManager& downloaded, const OptionalFontList& optional,
                                        uint32_t location, const OString& fileName, const DownloadedFont* passedOver)
{
    const OString name = fileName.Trimmed();
    if (name.IsEmpty())
        return {};
    if (const DownloadedFont* holder = downloaded.FindFileHolder(location, name, passedOver))
        return {.Downloaded = holder};

    const auto keeps = [&](const OptionalFontInfo& font) {
        return font.Location == location && font.FileName.Trimmed().EqualsNoCase(name);
    };
    const auto holder = std::ranges::find_if(optional, keeps);
    return {.Optional = holder == optional.end() ? nullptr : &*holder};
}
