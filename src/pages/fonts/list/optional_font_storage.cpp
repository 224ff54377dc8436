// Lets the user say where, and under which names, the printer holds a predefined optional font.
#include "pages/fonts/list/optional_font_storage.h"

#include "core/page/prtpage.h"
#include "core/prtui.h"
#include "fonts/downloaded/downloaded_font.h"
#include "pages/fonts/download/download_dialogs.h"
#include "pages/fonts/run_font_dialog.h"

namespace {

// Empty when the family refuses the names.
OString MakeFilePath(prtui& owner, const DownloadedFont& file)
{
    FontFileRecord names;
    names.Kind = file.Type;
    names.Location = file.Info.Location;
    names.FileID = file.GetFileID();
    names.FileName = file.GetFileName();
    return owner.CheckFileName(names) ? names.FilePath : OString();
}

// The storage dialog edits downloaded fonts, so one stands in for the optional font.
DownloadedFont MakeStandInFile(prtui& owner, const FontDownloadOptions& options, const OptionalFontInfo& font)
{
    DownloadedFont file;
    file.UseAlternateHooks = true;
    file.Type = font.Type;
    file.Info.Location = font.Location;
    if (options.QueryFileID)
        file.SetFileID(font.FontID);
    if (options.MakeShortName) {
        file.SetFileName(font.FileName);
        file.SetFilePath(MakeFilePath(owner, file));
    }
    return file;
}

}  // namespace

bool EditOptionalFontStorage(prtpage& page, const FontDownloadOptions& options, OptionalFontInfo& font)
{
    DownloadedFont file = MakeStandInFile(page.GetOwner(), options, font);
    if (!RunFontDialog(page, kDownloadFontStorageDialog, ObjectName::kDownloadedFontStorage, file))
        return false;

    if (!options.LocationIDs.IsEmpty())
        font.Location = file.Info.Location;
    if (options.QueryFileID)
        font.FontID = file.GetFileID();
    if (options.MakeShortName && !file.GetFileName().EqualsNoCase(font.FileName))
        font.FileName = file.GetFileName();
    return true;
}
