// Turns a Windows font into data for the printer: its TrueType file, or bitmaps of its glyphs.
#include "fonts/gdi/font_data_builder.h"

#include "fonts/gdi/font_enumeration.h"
#include "fonts/gdi/font_query_dc.h"
#include "fonts/gdi/glyph_bitmap.h"
#include "platform/handles.h"

#include <algorithm>
#include <vector>

namespace {

// Selects a font in the holder's device context, notes its metrics in the font's record and sends
// the data through the holder's host. Both kinds of font take the same path: select and measure,
// open a document, then send the data between a begin and an end command. Measuring comes first
// because it finds the full name that the document bears and fills the record that goes with the
// commands. What can be refused early is refused before the document opens, and scope guards close
// the document and release the font on each way out.
constexpr DWORD kWholeFile = 0;  // in place of a table's tag
// A file of 40000 bytes goes out as pieces of 16384, 16384 and 7232 bytes.
constexpr DWORD kMaxPieceSize = 16384;
constexpr int kTenthsOfPointPerInch = 72 * kTenthsPerPoint;

// Height and width stay 0, which leaves the size to GDI. That is enough to fetch a font file; for
// bitmaps SelectAtPrinterSize fills them in.
LOGFONTW DescribeFont(const DownloadedFont& font, uint8_t charSet)
{
    return MakeLogFont(font.FaceName, charSet, font.Weight, font.Italic);
}

void SelectAndMeasure(DeviceContextHolder& holder, DownloadedFont& font, const LOGFONTW& description)
{
    holder.SelectFont(description);
    FillFontMetrics(holder, font);
}

// Runs `send` inside a print document that is named after the font.
template <typename Send>
bool SendInDocument(FontDownloadHost& host, const DownloadedFont& font, Send send)
{
    if (!host.StartFontDocument(font.GetFullName()))
        return false;
    // The guard is made only after the document has started, so a refused start is not followed by
    // an end. It also runs when `send` fails or throws.
    const ScopeExit closeDocument([&host] { host.EndFontDocument(); });
    return send();
}

// Runs `sendData` between the commands that frame the data of one font.
template <typename Send>
bool SendFramed(FontDownloadHost& host, const FontDownloadRecord& record, FontDownloadCommand begin,
                FontDownloadCommand end, Send sendData)
{
    // The chain stops at the first failure: after incomplete data neither the end command nor
    // Finish is sent, and only the document is still closed by SendInDocument.
    return host.FontDownloadEscape(record, begin) && sendData() && host.FontDownloadEscape(record, end) &&
           host.FontDownloadEscape(record, FontDownloadCommand::Finish);
}

bool SendFontFile(DeviceContextHolder& holder, DWORD fileSize)
{
    Bytes piece;
    // The last piece is shorter, so the offset grows by the size really read. Inside the loop a
    // piece has at least one byte, which guarantees progress.
    for (DWORD offset = 0; offset < fileSize; offset += piece.size()) {
        piece.resize(std::min(kMaxPieceSize, fileSize - offset));
        if (GetFontData(holder.GetDC(), kWholeFile, offset, piece.data(), piece.size()) != piece.size() ||
            !holder.GetOwner().FontDataEscape(piece))
            return false;
    }
    return true;
}

void SelectAtPrinterSize(DeviceContextHolder& holder, DownloadedFont& font)
{
    LOGFONTW description = DescribeFont(font, font.CharacterSet);
    // The negative sign asks GDI for a character height, without internal leading. A 12-point
    // font, held as 120, at 600 dots per inch becomes 120 * 600 / 720 = 100 pixels.
    description.lfHeight = -MulDiv(font.PointSize, holder.GetOwner().GetFontResolution(), kTenthsOfPointPerInch);
    SelectAndMeasure(holder, font, description);

    // GDI takes a scale only as an average width, which the unscaled font had to tell us first.
    if (font.ScaleFactor != kFixedPointOne) {
        // A positive height means the cell height, so the second font keeps the height measured
        // for the first. With an average width of 40 and a scale of one and a half, the width
        // asked for is 60. Measuring again replaces the unscaled metrics in the record.
        description.lfHeight = font.Info.CellHeight;
        description.lfWidth = MulDiv(font.Info.AverageWidth, static_cast<int>(font.ScaleFactor), kFixedPointOne);
        SelectAndMeasure(holder, font, description);
    }
}

// Draws and sends the characters of an encoding table in the font that is selected in the holder.
class GlyphSender {
public:
    // The font must already be selected in the holder, since the characters are measured here. The
    // table of sent characters gets its full size at once because SendGlyph writes to it by code.
    GlyphSender(DeviceContextHolder& holder, DownloadedFont& font)
        : m_host(holder.GetOwner()), m_dc(holder.GetDC()), m_font(font)
    {
        m_sentCharacters.SetSize(kEncodingTableSize);
        MeasureGlyphs();
    }

    [[nodiscard]] bool GlyphsFit() const { return GlyphFitsHeader(m_largestWidth, m_font.Info.CellHeight); }

    // The font's size and table change only on success.
    [[nodiscard]] bool SendAll()
    {
        // A memory context begins with a monochrome bitmap, and a bitmap made to match it is
        // monochrome too. The one bitmap is as wide as the widest glyph and serves them all in
        // turn.
        const UniqueBitmap bitmap(CreateCompatibleBitmap(m_dc, m_largestWidth, m_font.Info.CellHeight));
        if (!bitmap)
            return false;
        // Declared after the bitmap and therefore undone before it: GDI does not delete a bitmap
        // that is still selected.
        const ScopedSelectObject selection(m_dc, bitmap.Get());
        // Must be set before the loop, because SendSet copies the record.
        m_font.Info.GlyphCount = static_cast<uint16_t>(m_glyphs.size());

        bool anySetSent = false;
        for (const GlyphOrientation orientation : {GlyphOrientation::Upright, GlyphOrientation::Rotated}) {
            if (!m_host.SupportsBitmapFontOrientation(orientation))
                continue;
            if (!SendSet(orientation, bitmap.Get()))
                return false;
            anySetSent = true;
        }
        if (!anySetSent || m_glyphs.empty())
            return false;

        // The sum runs over the orientations: two sets of 5000 bytes give 10000.
        m_font.Info.DataSize = m_sentBytes;
        // Until here the characters were gathered in a table apart, so a failure on the way leaves
        // the font's own table intact.
        m_font.SetEncodingTable(m_sentCharacters);
        return true;
    }

private:
    struct Glyph {
        uint16_t Code;
        wchar_t Character;
        int Width;
    };

    void MeasureGlyphs()
    {
        const CharacterTable& table = m_font.EncodingTable;
        // A longer table is read only up to the size of the table of sent characters, which keeps
        // each code a valid index there.
        for (uint16_t code = 0; code < std::min(table.GetCount(), kEncodingTableSize); ++code) {
            const wchar_t character = table[code];
            SIZE extent{};
            // A zero marks an unused code. Characters without a width are passed over as well,
            // since they have nothing to draw.
            if (character != 0 && GetTextExtentPoint32W(m_dc, &character, 1, &extent) && extent.cx > 0) {
                m_glyphs.push_back({code, character, extent.cx});
                m_largestWidth = std::max<int>(m_largestWidth, extent.cx);
            }
        }
    }

    bool SendSet(GlyphOrientation orientation, HBITMAP bitmap)
    {
        // A copy, so that the orientation of one set does not stay behind in the font.
        FontDownloadRecord record = m_font.Info;
        record.Orientation = orientation;
        return SendFramed(m_host, record, FontDownloadCommand::BeginGlyphs, FontDownloadCommand::EndGlyphs, [&] {
            return std::ranges::all_of(m_glyphs, [&](const Glyph& glyph) { return SendGlyph(glyph, record, bitmap); });
        });
    }

    // A glyph that cannot be packed is left out, which is no failure.
    bool SendGlyph(const Glyph& glyph, const FontDownloadRecord& record, HBITMAP bitmap)
    {
        // The opaque background of the text wipes out the glyph before.
        TextOutW(m_dc, 0, 0, &glyph.Character, 1);
        // The width is the glyph's own, though the bitmap may be wider. GlyphsFit has ruled out
        // widths that the cast would cut.
        const GlyphHeader header = MakeGlyphHeader(glyph.Code, static_cast<uint16_t>(glyph.Width), record);
        const std::optional<Bytes> bits = PackGlyphBitmap(header, bitmap);
        if (!bits)
            return true;

        // Noted before the glyph is sent, which does no harm: if the escape fails, SendAll fails
        // too and the table is discarded. A character counts as sent when at least one orientation
        // could pack it.
        m_sentCharacters[glyph.Code] = glyph.Character;
        m_sentBytes += header.ByteCount;
        return m_host.GlyphEscape(header, *bits);
    }

    FontDownloadHost& m_host;
    HDC m_dc;
    DownloadedFont& m_font;
    std::vector<Glyph> m_glyphs;
    int m_largestWidth = 0;
    CharacterTable m_sentCharacters;
    uint32_t m_sentBytes = 0;
};

}  // namespace

bool BuildDownloadedFontData(DeviceContextHolder& holder, DownloadedFont& font)
{
    // The escapes would refuse the record, but only after the document had begun.
    if (!HasSafePrinterFileNames(font.Info))
        return false;
    switch (font.Type) {
    case DownloadedFontType::TrueType: return ExtractTrueTypeFontData(holder, font);
    case DownloadedFontType::Bitmap: return RenderBitmapFontGlyphs(holder, font);
    default: return false;
    }
}

bool ExtractTrueTypeFontData(DeviceContextHolder& holder, DownloadedFont& font)
{
    const ScopeExit releaseFont([&holder] { holder.ReleaseFont(); });
    // GDI weighs the character set when it matches a description to a font, and an unfitting one
    // can bring up another face. The face's own set is therefore looked up before the font is
    // selected.
    const uint8_t charSet = FontQueryDC().GetFaceCharSet(DescribeFont(font, DEFAULT_CHARSET));
    SelectAndMeasure(holder, font, DescribeFont(font, charSet));

    // Without a buffer GDI only tells the size. Asking now keeps a font without a file from
    // opening a document.
    const DWORD fileSize = GetFontData(holder.GetDC(), kWholeFile, 0, nullptr, 0);
    if (fileSize == 0 || fileSize == GDI_ERROR)
        return false;

    FontDownloadHost& host = holder.GetOwner();
    return SendInDocument(host, font, [&] {
        // The begin command carries the record, so the size must be in it by then.
        font.Info.DataSize = fileSize;
        return SendFramed(host, font.Info, FontDownloadCommand::BeginTrueType, FontDownloadCommand::EndTrueType,
                          [&] { return SendFontFile(holder, fileSize); });
    });
}

bool RenderBitmapFontGlyphs(DeviceContextHolder& holder, DownloadedFont& font)
{
    const ScopeExit releaseFont([&holder] { holder.ReleaseFont(); });
    SelectAtPrinterSize(holder, font);
    if (font.EncodingTable.IsEmpty())
        return false;

    // The sender measures the selected font, so it comes after SelectAtPrinterSize. Glyphs that
    // are too large end the work before a document is opened.
    GlyphSender sender(holder, font);
    return sender.GlyphsFit() && SendInDocument(holder.GetOwner(), font, [&sender] { return sender.SendAll(); });
}

void FillFontMetrics(DeviceContextHolder& holder, DownloadedFont& font)
{
    TEXTMETRICW metrics{};
    GetTextMetricsW(holder.GetDC(), &metrics);
    FontDownloadRecord& info = font.Info;
    info.CellHeight = static_cast<uint16_t>(metrics.tmHeight);
    // A cell of 110 pixels with 10 of internal leading gives 100, the height that
    // SelectAtPrinterSize asks for with a negative sign.
    info.CharHeight = static_cast<uint16_t>(metrics.tmHeight - metrics.tmInternalLeading);
    info.AverageWidth = static_cast<uint16_t>(metrics.tmAveCharWidth);
    info.MaximumWidth = static_cast<uint16_t>(metrics.tmMaxCharWidth);
    info.Ascent = static_cast<uint16_t>(metrics.tmAscent);
    info.Descent = static_cast<uint16_t>(metrics.tmDescent);
    info.InternalLeading = static_cast<uint16_t>(metrics.tmInternalLeading);

    // DEFAULT_CHARSET brings the styles of the face in each character set, and the first with the
    // same name, weight and slant supplies the full name. Without a match the name stays as it
    // was.
    const LOGFONTW pattern = DescribeFont(font, DEFAULT_CHARSET);
    for (const FontEnumeration& offered : EnumerateFonts(holder.GetDC(), pattern)) {
        if (offered.GetFaceName() == font.FaceName && offered.HasStyleOf(pattern)) {
            font.SetFullName(offered.FullName);
            break;
        }
    }
}
