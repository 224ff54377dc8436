// A download replaces the printer's file of its name in its location, and deleting the font later removes that file,
// whether it belonged to another downloaded font or to an optional one.
#include "pages/fonts/download/printer_file_clash.h"

#include "core/prtui.h"
#include "fonts/downloaded/downloaded_font_manager.h"
#include "fonts/optional/optional_font_list.h"
#include "pages/fonts/download/download_storage_ids.h"

namespace {

const OptionalFontInfo* FindOptionalFontFile(const OptionalFontList& fonts, uint32_t location, const OString& name)
{
    for (const OptionalFontInfo& font : fonts) {
        if (font.Location == location && font.FileName.Trimmed().EqualsNoCase(name))
            return &font;
    }
    return nullptr;
}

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
    if (name.IsEmpty())
        return {};
    if (const DownloadedFont* holder = owner.GetDownloadedFontManager().FindFileHolder(location, name, &font)) {
        const OString fullName = holder->GetFullName();
        return DescribeClash(owner, IDS_FILE_OF_DOWNLOADED_FONT, fullName.IsEmpty() ? holder->FaceName : fullName,
                             name);
    }
    if (const OptionalFontInfo* holder = FindOptionalFontFile(owner.GetOptionalFonts(), location, name))
        return DescribeClash(owner, IDS_FILE_OF_OPTIONAL_FONT, holder->Name, name);
    return {};
}
