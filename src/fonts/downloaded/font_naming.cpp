// Works out the names under which the printer stores a downloaded font.
#include "fonts/downloaded/font_naming.h"

#include "fonts/font_name_key.h"
#include "foundation/arithmetic.h"

#include <algorithm>

namespace {

// Proposes a file ID and a short file name for a font, as far as the family's options ask for
// them, and lets the host check or complete them before the font receives them. Candidates are
// compared with the names in the list, and the search ends after a fixed number of attempts. The
// names are built from the font's type, location, face, weight, style and size, so these must be
// set beforehand.
constexpr int kMaxAttempts = 999;
constexpr wchar_t kLastAsciiCharacter = 0x7F;

struct WeightNames {
    uint16_t Weight;
    const char* Word;    // in a long name
    const char* Letter;  // in a short one
};

// An empty word means that a long name does not show the weight: thin and normal look alike there,
// but differ as "L" and "R" in a short name.
constexpr WeightNames kWeightNames[] = {
    {FW_THIN, "", "L"},      {FW_EXTRALIGHT, "", "L"},    {FW_LIGHT, " Light", "L"},
    {FW_NORMAL, "", "R"},    {FW_MEDIUM, " Medium", "R"}, {FW_SEMIBOLD, "", "B"},
    {FW_BOLD, " Bold", "B"}, {FW_EXTRABOLD, "", "B"},     {FW_HEAVY, "", "B"},
};

WeightNames NamesOfWeight(uint16_t weight)
{
    const auto names = std::ranges::find(kWeightNames, weight, &WeightNames::Weight);
    // Only exact weights match; 650, for example, adds nothing to either kind of name.
    return names == std::end(kWeightNames) ? WeightNames{weight, "", ""} : *names;
}

FontFileRecord UnnamedFileOf(const DownloadedFont& font)
{
    return {.Kind = font.Type, .Location = font.Info.Location};
}

// The attempts are limited, so that a family without a free ID cannot hang the dialog.
OString AskForFileID(FontDownloadHost& host, const DownloadedFontManager& list, const DownloadedFont& font)
{
    FontFileRecord file;
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        // Rebuilt for each attempt, so that MakeFontID does not start from the ID it proposed
        // before.
        file = UnnamedFileOf(font);
        host.MakeFontID(file);
        if (!list.ContainsFileID(file.FileID))
            break;
    }
    return file.FileID;
}

OString MakeLongName(const DownloadedFont& font)
{
    return font.FaceName + NamesOfWeight(font.Weight).Word + (font.Italic ? " Italic" : "");
}

// "12BI" for a bold italic bitmap font of 12 points.
OString StyleTextOf(const DownloadedFont& font)
{
    // Whole points only: a size of 125 tenths gives "12".
    const OString points = font.IsBitmap() ? OString(font.PointSize / kTenthsPerPoint) : OString();
    return points + NamesOfWeight(font.Weight).Letter + (font.Italic ? "I" : "");
}

OString CapitalsOf(const OString& face)
{
    OString capitals;
    // The key has a to z already raised to capitals, so "Courier New" gives "COURIERNEW". Digits,
    // blanks and signs are dropped, and a single character beyond ASCII replaces the whole result
    // with "FONT".
    for (const wchar_t character : CaselessKey(face)) {
        if (character > kLastAsciiCharacter)
            return "FONT";
        if (character >= L'A' && character <= L'Z')
            capitals += static_cast<char>(character);
    }
    return capitals;
}

// When every name is taken, the last one is used.
OString MakeShortName(const DownloadedFontManager& list, const DownloadedFont& font, int maxLength)
{
    const OString letters = CapitalsOf(font.FaceName);
    const OString style = StyleTextOf(font);
    OString name;
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        const OString suffix = attempt == 1 ? style : style + OString(attempt);
        // The letters are cut to make room for the suffix, which stays whole. With a limit of 8, a
        // bold 12-point bitmap font of face "Courier New" is first tried as "COURI12B", then as
        // "COUR12B2".
        name = letters.Left(maxLength - suffix.GetLength()) + suffix;
        if (!list.ContainsFileNameStem(name))
            break;
    }
    return name;
}

}  // namespace

void MakeDownloadedFontNames(DeviceContextHolder& holder, const DownloadedFontManager& list, DownloadedFont& font)
{
    FontDownloadHost& host = holder.GetOwner();
    FontDownloadOptions options{.Type = font.Type};
    host.GetFontDownloadOptions(options);

    FontFileRecord file = UnnamedFileOf(font);
    if (options.QueryFileID)
        file.FileID = AskForFileID(host, list, font);
    // Appends to the ID proposed above, if there was one, rather than replacing it.
    if (options.LongNameWithStyle)
        file.FileID += MakeLongName(font);
    // The limit is unsigned; saturating keeps a huge one from turning negative in the length
    // arithmetic.
    if (options.MakeShortName)
        file.FileName = MakeShortName(list, font, SaturateToInt(options.ShortNameLength));
    // The host may change the names here, and it is the only source of the path, which is still
    // empty at this point.
    if (!host.MakeFontFileName(file))
        return;

    font.SetFileID(file.FileID);
    font.SetFileName(file.FileName);
    font.SetFilePath(file.FilePath);
}
