// A download replaces the printer's file of its name in its location, and deleting the font later removes that file,
// whether it belonged to another downloaded font or to an optional one.
#include "pages/fonts/download/printer_file_clash.h"

#include "core/prtui.h"
#include "fonts/printer_font_files.h"
#include "pages/fonts/download/download_storage_ids.h"

namespace {

OString DescribeClash(prtui& owner, unsigned text, const OString& fontName, const OString& fileName)
{
    OString sentence = owner.LoadString(text);
    sentence.Replace("%1", fileName);
    sentence.Replace("%2", fontName);
    return sentence;
}

}  // namespace

OString DescribeFileClash(prtui& owner, const DownloadedFont& font, uint32_t location, const OString& fileName)
{
    const OString name = fileName.Trimmed();
    const PrinterFileHolder holder =
        FindPrinterFileHolder(owner.GetDownloadedFontManager(), owner.GetOptionalFonts(), location, name, &font);
    if (holder.Downloaded) {
        const OString fullName = holder.Downloaded->GetFullName();
        return DescribeClash(owner, IDS_FILE_OF_DOWNLOADED_FONT,
                             fullName.IsEmpty() ? holder.Downloaded->FaceName : fullName, name);
    }
    if (holder.Optional)
        return DescribeClash(owner, IDS_FILE_OF_OPTIONAL_FONT, holder.Optional->Name, name);
    return {};
}
