// The names that a downloaded font gets on the printer.
#include "fonts/downloaded/font_naming.h"

#include "recording_host.h"

#include <gtest/gtest.h>

namespace {

using enum DownloadedFontType;

// A family with short names and extensions, unless a test changes its rules.
class FontNaming : public testing::Test, public RecordingHost {
protected:
    // Read at each naming, so a test can change `rules` between two calls of AddNamed.
    void GetFontDownloadOptions(FontDownloadOptions& options) override { options = rules; }
    // The step comes before the ID is taken, so the first ID is "1"; with an idStep of 0 each call
    // offers the same ID again.
    void MakeFontID(FontFileRecord& file) override { file.FileID = OString(nextID += idStep); }
    // The extension goes onto the base name already in the record, even when the answer is then
    // false.
    bool MakeFontFileName(FontFileRecord& file) override
    {
        file.FileName += file.Kind == Bitmap ? ".VF1" : ".TTF";
        file.FilePath = OString(file.Location);
        return accepts;
    }

    DownloadedFont& AddNamed(const OString& face, uint16_t weight, bool italic = false,
                             DownloadedFontType type = TrueType)
    {
        auto font = std::make_unique<DownloadedFont>();
        font->Type = type;
        font->FaceName = face;
        font->Weight = weight;
        font->Italic = italic;
        font->PointSize = 125;
        font->Info.Location = 2;
        // The font is named before it joins the list, so it can't find its own name taken.
        MakeDownloadedFontNames(holder, list, *font);
        return *list.Append(std::move(font));
    }

    FontDownloadOptions rules{.MakeShortName = true, .ShortNameLength = 8};
    bool accepts = true;
    int nextID = 0;
    int idStep = 1;
    DeviceContextHolder holder{*this};
    DownloadedFontManager list;
};

TEST_F(FontNaming, BuildsShortNamesFromFaceSizeAndStyle)
{
    // A bitmap name carries the size: 125 gives "12", and with "R" the five letters of the face
    // just fill the 8 characters. "BI" is one longer, so the next face is cut to "ARIA".
    EXPECT_EQ(AddNamed("Arial", 400, false, Bitmap).GetFileName(), "ARIAL12R.VF1");
    EXPECT_EQ(AddNamed("Arial", 900, true, Bitmap).GetFileName(), "ARIA12BI.VF1");
    EXPECT_EQ(AddNamed("Arial", 450).GetFileName(), "ARIAL.TTF");
    // Digits and spaces of the face are left out, and "L" stands for the light weight. A face with
    // a letter outside ASCII gives way to "FONT" as a whole.
    EXPECT_EQ(AddNamed("3 of 9", 200).GetFileName(), "OFL.TTF");
    EXPECT_EQ(AddNamed(L"Café", 500).GetFileName(), "FONTR.TTF");
    EXPECT_EQ(list.GetTail()->GetFileID(), "");
    EXPECT_EQ(list.GetTail()->GetFilePath(), "2");

    // Size and style are never cut: "12BI" alone is longer than 3, so nothing of the face is left.
    rules.ShortNameLength = 3;
    EXPECT_EQ(AddNamed("Arial", 700, true, Bitmap).GetFileName(), "12BI.VF1");
}

TEST_F(FontNaming, NumbersNamesThatAreTaken)
{
    EXPECT_EQ(AddNamed("Arial", 700).GetFileName(), "ARIALB.TTF");
    EXPECT_EQ(AddNamed("Arial", 700).GetFileName(), "ARIALB2.TTF");
    // A name with spaces around it and no extension still takes ARIALB3, so the next number is 4.
    AddNamed("Other", 400).SetFileName(" ARIALB3 ");
    EXPECT_EQ(AddNamed("Arial", 700).GetFileName(), "ARIALB4.TTF");

    // The number counts towards the 8 characters too. It shortens the face, not the style:
    // "LIBERAT" + "R", then "LIBERA" + "R" + "2".
    EXPECT_EQ(AddNamed("Liberation Sans", 400).GetFileName(), "LIBERATR.TTF");
    EXPECT_EQ(AddNamed("Liberation Serif", 400).GetFileName(), "LIBERAR2.TTF");
}

// The printer holds one file for both spellings, so a font imported with a lower-case file name keeps its file.
TEST_F(FontNaming, TakesANameInOtherLettersForTaken)
{
    AddNamed("Other", 400).SetFileName("arialb.ttf");
    AddNamed("Other", 400).SetFileName("Arialb2");
    EXPECT_EQ(AddNamed("Arial", 700).GetFileName(), "ARIALB3.TTF");
}

TEST_F(FontNaming, SpellsOutTheStyleInALongName)
{
    rules = {.LongNameWithStyle = true};
    EXPECT_EQ(AddNamed("Arial", 700, true).GetFileID(), "Arial Bold Italic");
    // A weight of 600 does not count as bold yet, so only the slant is spelled out.
    EXPECT_EQ(AddNamed("Arial", 600, true).GetFileID(), "Arial Italic");
    EXPECT_EQ(AddNamed("Arial", 300).GetFileID(), "Arial Light");
}

TEST_F(FontNaming, AsksForIDsUntilOneIsFreeButNotForEver)
{
    rules = {.QueryFileID = true};
    EXPECT_EQ(AddNamed("Arial", 400).GetFileID(), "1");
    // The family starts again at "1", which the first font holds, so it has to be asked a second
    // time.
    nextID = 0;
    EXPECT_EQ(AddNamed("Arial", 400).GetFileID(), "2");
    // Now each offer is "2", which is taken. The search must end all the same, and the duplicate
    // ID is accepted.
    idStep = 0;
    EXPECT_EQ(AddNamed("Arial", 400).GetFileID(), "2");
}

TEST_F(FontNaming, KeepsTheOldNamesWhenTheFamilyRefuses)
{
    DownloadedFont& font = AddNamed("Arial", 400);
    // The family still writes to the record it is given, so the unchanged name shows that a
    // refused record is not copied to the font.
    accepts = false;
    MakeDownloadedFontNames(holder, list, font);
    EXPECT_EQ(font.GetFileName(), "ARIALR.TTF");
}

}  // namespace
