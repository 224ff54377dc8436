// Sending real fonts to the printer.
#include "fonts/gdi/font_data_builder.h"

#include "common/import_redirection.h"
#include "fonts/gdi/glyph_bitmap.h"
#include "recording_host.h"
#include "support/stored_bytes.h"

#include <gtest/gtest.h>

namespace {

using Picture = std::vector<std::string>;

// "#" for ink, padding bits included.
Picture PictureOf(const RecordingHost::Escape& glyph)
{
    const int bytesPerRow = glyph.WordAt(14);
    Picture rows(glyph.WordAt(12));
    for (size_t bit = 0; bit < (glyph.Input.size() - 16) * 8; ++bit)
        rows.at(bit / 8 / bytesPerRow) += glyph.Input[16 + bit / 8] & 0x80 >> bit % 8 ? '#' : '.';
    return rows;
}

Picture TurnedClockwise(const Picture& picture, size_t width)
{
    Picture turned(width);
    for (size_t x = 0; x < width; ++x) {
        for (auto row = picture.rbegin(); row != picture.rend(); ++row)
            turned[x] += row->at(x);
        turned[x].resize((picture.size() + 7) / 8 * 8, '.');
    }
    return turned;
}

std::string FileOfFont(const wchar_t* face, int weight)
{
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const UniqueFont font(CreateFontW(0, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face));
    const ScopedSelectObject selection(dc.Get(), font.Get());
    std::string file(GetFontData(dc.Get(), 0, 0, nullptr, 0), 0);
    GetFontData(dc.Get(), 0, 0, file.data(), file.size());
    return file;
}

class FontDownload : public testing::Test {
protected:
    FontDownload()
    {
        font.Type = DownloadedFontType::Bitmap;
        font.FaceName = "Liberation Sans";
        font.SetEncodingTable({});
        for (uint16_t letter = 'A'; letter <= 'Z'; ++letter)
            font.EncodingTable[letter] = letter;
    }

    // Maps code 1 to a character without a width, which a successful download drops from the table.
    void AddInvisibleCharacter()
    {
        constexpr wchar_t kZeroWidthSpace = 0x200B;
        font.EncodingTable[1] = kZeroWidthSpace;
        m_measuring = REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetTextExtentPoint32W,
                                      [](auto measure, HDC dc, LPCWSTR text, int count, SIZE* extent) {
                                          return measure(dc, text, *text == kZeroWidthSpace ? 0 : count, extent);
                                      });
    }

    bool Download() { return BuildDownloadedFontData(holder, font); }

    // Returns what was sent.
    std::string FailedDownload()
    {
        const CharacterTable table = font.EncodingTable;
        EXPECT_FALSE(Download());
        EXPECT_EQ(font.EncodingTable, table);
        const std::string trace = host.Trace;
        host = {};
        return trace;
    }

    RecordingHost host;
    DeviceContextHolder holder{host};
    DownloadedFont font;

private:
    std::shared_ptr<void> m_measuring;
};

TEST_F(FontDownload, SendsATrueTypeFileInPieces)
{
    font.Type = DownloadedFontType::TrueType;
    font.Weight = 700;
    ASSERT_TRUE(Download());

    const std::string file = FileOfFont(L"Liberation Sans", 700);
    ASSERT_EQ(host.Trace, "[1" + std::string((file.size() + 16383) / 16384, 'd') + "54]");
    std::string sent;
    for (const RecordingHost::Escape& piece : std::span(host.Escapes).subspan(1, host.Escapes.size() - 3)) {
        EXPECT_LE(piece.WordAt(0), 16384);
        EXPECT_EQ(piece.Input.size(), piece.WordAt(0) + 2u);
        sent += piece.Input.substr(2);
    }
    EXPECT_TRUE(sent == file);
    EXPECT_EQ(host.DocumentName, "Liberation Sans Bold");
    EXPECT_EQ(host.Escapes[0].Input.size(), 348u);
    EXPECT_EQ(host.Escapes[0].Input.substr(148, 4), Longs({std::ssize(file)}));
    EXPECT_EQ(font.Info.Command, FontDownloadCommand::None);
}

TEST_F(FontDownload, SendsGlyphsUprightAndTurnedClockwise)
{
    AddInvisibleCharacter();
    ASSERT_TRUE(Download());

    const std::string set = "2" + std::string(26, 'g') + "64";
    ASSERT_EQ(host.Trace, "[" + set + set + "]");
    EXPECT_EQ(host.Escapes[0].WordAt(2), 0);
    EXPECT_EQ(host.Escapes[29].WordAt(2), 1);
    EXPECT_EQ(host.Escapes[0].WordAt(146), 26);
    EXPECT_EQ(font.Info.CharHeight, 34);  // 12 points at 203 dpi

    const int height = font.Info.CellHeight;
    size_t total = 0;
    for (int letter = 0; letter < 26; ++letter) {
        const RecordingHost::Escape& upright = host.Escapes[1 + letter];
        const RecordingHost::Escape& rotated = host.Escapes[30 + letter];
        const int width = upright.WordAt(2);
        const int across = (width + 7) / 8;
        const int down = (height + 7) / 8;
        const std::string common = Words({'A' + letter, width, height, font.Info.Ascent});
        EXPECT_EQ(upright.Input.substr(0, 16), common + Words({0, across * height, height, across}));
        EXPECT_EQ(rotated.Input.substr(0, 16), common + Words({1, down * width, width, down}));
        EXPECT_EQ(PictureOf(rotated), TurnedClockwise(PictureOf(upright), width));
        total += upright.Input.size() + rotated.Input.size() - 32;
    }
    EXPECT_EQ(font.Info.DataSize, total);
    EXPECT_EQ(font.EncodingTable[1], 0);
    EXPECT_EQ(std::ranges::count(font.EncodingTable, 0), 256 - 26);

    // An "L" has a thin stem and, just above the baseline, a broad foot.
    const Picture letterL = PictureOf(host.Escapes[1 + 'L' - 'A']);
    const auto stem = std::ranges::count(letterL[font.Info.Ascent / 2], '#');
    EXPECT_GT(stem, 0);
    EXPECT_GT(std::ranges::count(letterL[font.Info.Ascent - 1], '#'), 3 * stem);
}

TEST_F(FontDownload, StretchesGlyphsWithoutMakingThemTaller)
{
    host.Orientations = {GlyphOrientation::Rotated};
    ASSERT_TRUE(Download());
    EXPECT_EQ(host.Trace, "[2" + std::string(26, 'g') + "64]");
    const FontDownloadRecord plain = font.Info;

    font.ScaleFactor = 0x20000;
    ASSERT_TRUE(Download());
    EXPECT_NEAR(font.Info.CellHeight, plain.CellHeight, 1);
    EXPECT_NEAR(font.Info.AverageWidth, 2 * plain.AverageWidth, 1);
}

TEST_F(FontDownload, FailsWithThePrinterAndStillClosesTheDocument)
{
    AddInvisibleCharacter();
    host.CanStart = false;
    EXPECT_EQ(FailedDownload(), "!");
    host.FailingEscape = 3;
    EXPECT_EQ(FailedDownload(), "[2gg]");
    host.FailingEscape = 58;
    EXPECT_TRUE(FailedDownload().ends_with("g64]"));
    host.Orientations = {};
    EXPECT_EQ(FailedDownload(), "[]");

    font.Type = DownloadedFontType::TrueType;
    host.CanStart = false;
    EXPECT_EQ(FailedDownload(), "!");
    host.FailingEscape = 2;
    EXPECT_EQ(FailedDownload(), "[1d]");
}

TEST_F(FontDownload, FailsWhenGdiCannotGiveTheWholeFile)
{
    DWORD failingCall = 0;
    DWORD answer = 0;
    const auto reading = REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetFontData, [&](auto read, auto... arguments) {
        return --failingCall == 0 ? answer : read(arguments...);
    });

    font.Type = DownloadedFontType::TrueType;
    const std::tuple<DWORD, DWORD, std::string> cases[] = {
        {1, GDI_ERROR, ""}, {1, 0, ""}, {2, GDI_ERROR, "[1]"}, {3, 16383, "[1d]"}};
    for (const auto& [call, result, sent] : cases) {
        failingCall = call;
        answer = result;
        EXPECT_EQ(FailedDownload(), sent);
    }
}

TEST_F(FontDownload, OpensNoDocumentForWhatCannotBeSent)
{
    font.PointSize = 4000;
    EXPECT_EQ(FailedDownload(), "");
    font.PointSize = 120;
    font.EncodingTable.RemoveAll();
    EXPECT_EQ(FailedDownload(), "");
    font.Type = DownloadedFontType::PostScript;
    EXPECT_EQ(FailedDownload(), "");
}

// The rendering library names the font's printer file by these in its commands. A stored font may come from a
// settings document or from a registry value that any user may write.
TEST_F(FontDownload, SendsNothingForAFileNameThatWouldEndACommandOrNameOtherFiles)
{
    font.Type = DownloadedFontType::TrueType;
    using Setter = void (DownloadedFont::*)(const OString&);
    for (const Setter set : {&DownloadedFont::SetFileName, &DownloadedFont::SetFileID, &DownloadedFont::SetFilePath}) {
        for (const char* name : {"*", "A?.TTF", "A\",9,x.TTF", "B.TTF\rKILL \"*\""}) {
            (font.*set)(name);
            EXPECT_EQ(FailedDownload(), "") << name;
            EXPECT_FALSE(host.FontDownloadEscape(font.Info, FontDownloadCommand::Delete)) << name;
            EXPECT_TRUE(host.Escapes.empty()) << name;
        }
        (font.*set)("");
    }
    font.SetFileName("ARIALR.TTF");
    EXPECT_TRUE(host.FontDownloadEscape(font.Info, FontDownloadCommand::Delete));
}

TEST_F(FontDownload, SendsTheLargestGlyphWhole)
{
    ASSERT_TRUE(host.GlyphEscape({.ByteCount = 65535}, Bytes(65535)));
    EXPECT_EQ(host.Escapes[0].Input.size(), 65551u);
}

TEST(GlyphBitmap, KeepsOnlyTheInkInsideTheGlyph)
{
    const uint8_t drawn[] = {0b0110'0000, 0, 0b0000'0000, 0};  // 0 is black; the glyph is 3 by 2
    const UniqueBitmap bitmap(CreateBitmap(16, 2, 1, 1, drawn));

    FontDownloadRecord font{.CellHeight = 2};
    EXPECT_EQ(PackGlyphBitmap(MakeGlyphHeader('L', 3, font), bitmap.Get()), (Bytes{0b1000'0000, 0b1110'0000}));
    font.Orientation = GlyphOrientation::Rotated;
    EXPECT_EQ(PackGlyphBitmap(MakeGlyphHeader('L', 3, font), bitmap.Get()), (Bytes{0xC0, 0x80, 0x80}));
    EXPECT_FALSE(PackGlyphBitmap(MakeGlyphHeader('L', 17, font), bitmap.Get()));
}

}  // namespace
