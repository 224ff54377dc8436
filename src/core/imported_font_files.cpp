// The printer files of imported fonts.
#include "core/imported_font_files.h"

#include "core/prtui.h"
#include "fonts/downloaded/font_download_host.h"
#include "fonts/printer_font_files.h"

namespace {

// The rule may put the name into capitals, which the printer does not tell apart from its own; any other change means
// that the name as stored would not be the one that the rule allows.
bool FollowsFileNameRule(prtui& printer, FontFileRecord file)
{
    if (file.FileName.IsEmpty())
        return true;
    const OString stored = file.FileName;
    return printer.CheckFileName(file) && file.FileName.EqualsNoCase(stored);
}

}  // namespace

bool MayKeepPrinterFile(prtui& printer, const DownloadedFont& font, const DownloadedFont* replaced)
{
    const FontFileRecord file{.Kind = font.Type,
                              .Location = font.Info.Location,
                              .FileID = font.GetFileID(),
                              .FileName = font.GetFileName(),
                              .FilePath = font.GetFilePath()};
    // The family's rule may look at the file name alone; the rendering library's commands name the file by all three.
    return HasSafePrinterFileNames(font.Info) && FollowsFileNameRule(printer, file) &&
           !FindPrinterFileHolder(printer.GetDownloadedFontManager(), printer.GetOptionalFonts(), file.Location,
                                  file.FileName, replaced);
}

bool MayKeepPrinterFile(prtui& printer, const OptionalFontInfo& font)
{
    return FollowsFileNameRule(
        printer, {.Kind = font.Type, .Location = font.Location, .FileID = font.FontID, .FileName = font.FileName});
}
