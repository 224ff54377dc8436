// The records of downloaded fonts in a settings document.
#include "fonts/downloaded/downloaded_font_manager.h"

#include "fonts/font_text_record.h"
#include "foundation/arithmetic.h"
#include "foundation/codecs.h"
#include "foundation/number_text.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace {

// Converts downloaded fonts to and from the key and value fields of a settings document. For
// writing, ToTextRecord gathers the fields of one font and the record writes itself to the stream.
// For reading, FromTextRecord fills a fresh font field by field, and the manager merges it into
// its list by the font's identity. Both directions share the key strings, the word table and
// kRecordType, so a change to one side must be matched on the other or stored documents stop
// reading back.
constexpr const char* kRecordType = "Downloaded";

// By DownloadedFontType.
constexpr const char* kTypeWords[] = {"Unknown", "TrueType", "Bitmap", "PostScript", "Intellifont", "Speedo"};

constexpr double kPercent = 100;
// One whole in tenths of a percent, the unit that FormatTenths prints with one decimal.
constexpr uint32_t kTenthsOfPercent = 1000;

// The structure is stored byte for byte, so its size and layout are part of the document format.
static_assert(sizeof(TEXTMETRICW) == 60);

OString FormatType(DownloadedFontType type)
{
    const auto index = static_cast<size_t>(type);
    // A number outside the table is written as "Unknown", which reads back as None.
    return kTypeWords[index < std::size(kTypeWords) ? index : 0];
}

DownloadedFontType ParseType(const OString& value)
{
    const auto word = std::find(std::begin(kTypeWords), std::end(kTypeWords), value);
    // The position of the word is cast straight to the enum, so the table must keep the enum's
    // order. A word that is not in the table gives None.
    return word == std::end(kTypeWords) ? DownloadedFontType::None : static_cast<DownloadedFontType>(word - kTypeWords);
}

OString FormatScale(uint32_t scale)
{
    // 0x2000 is 8192 * 1000 / 65536 = 125 tenths, written as "12.5%". Finer steps are lost: 21845,
    // about a third, becomes "33.3%" and reads back as 21823.
    return FontText::FormatTenths(MulDivUnsigned(scale, kTenthsOfPercent, kFixedPointOne)) + "%";
}

// Unlike the ratios of the other lists, a scale has no limits.
uint32_t ParseScale(OString value)
{
    // "12.5%" gives 12.5 / 100 * 65536 = 8192.
    return RoundHalfAwayFromZero(ReadLeadingNumber(value.TrimLeft(" %")) / kPercent * kFixedPointOne);
}

// tmHeight is the height without the internal leading, not that of the cell: stored documents depend on it.
OString FormatMetrics(const DownloadedFont& font)
{
    TEXTMETRICW metrics;
    std::memset(&metrics, 0, sizeof metrics);  // its padding is written too
    metrics.tmHeight = font.Info.CharHeight;
    metrics.tmAscent = font.Info.Ascent;
    metrics.tmDescent = font.Info.Descent;
    metrics.tmInternalLeading = font.Info.InternalLeading;
    metrics.tmAveCharWidth = font.Info.AverageWidth;
    metrics.tmMaxCharWidth = font.Info.MaximumWidth;
    metrics.tmWeight = font.Weight;
    metrics.tmItalic = font.Italic != 0;
    metrics.tmCharSet = font.CharacterSet;
    // Members that are not set above are stored as zero. CellHeight has no place here either,
    // because ParseMetrics works it out again.
    return EncodePackedText(AsBytes(metrics));
}

void ParseMetrics(const OString& value, DownloadedFont& font)
{
    const Bytes bytes = DecodePackedText(value, sizeof(TEXTMETRICW));
    // Text that does not decode to exactly one structure leaves all the font's metrics as they
    // were.
    if (bytes.size() != sizeof(TEXTMETRICW))
        return;

    const auto metrics = ByteReader(bytes).Read<TEXTMETRICW>();
    FontDownloadRecord& info = font.Info;
    info.CharHeight = static_cast<uint16_t>(metrics.tmHeight);
    info.InternalLeading = static_cast<uint16_t>(metrics.tmInternalLeading);
    // Uses the two values just read, so it must follow them: a height of 40 and a leading of 8
    // give a cell of 48.
    info.CellHeight = static_cast<uint16_t>(info.CharHeight + info.InternalLeading);
    info.Ascent = static_cast<uint16_t>(metrics.tmAscent);
    info.Descent = static_cast<uint16_t>(metrics.tmDescent);
    info.AverageWidth = static_cast<uint16_t>(metrics.tmAveCharWidth);
    info.MaximumWidth = static_cast<uint16_t>(metrics.tmMaxCharWidth);
    font.Weight = static_cast<uint16_t>(metrics.tmWeight);
    font.Italic = metrics.tmItalic != 0;
    font.CharacterSet = metrics.tmCharSet;
}

FontTextRecord ToTextRecord(const DownloadedFont& font)
{
    FontTextRecord record;
    record.Add("FontName", font.FaceName);
    record.Add("TextMetric", FormatMetrics(font));
    record.Add("Type", FormatType(font.Type));
    record.AddUnlessEmpty("FullName", font.GetFullName());
    record.AddUnlessEmpty("FileID", font.GetFileID());
    record.AddUnlessEmpty("FileName", font.GetFileName());
    record.AddUnlessEmpty("FilePath", font.GetFilePath());
    record.Add("Location", FontText::FormatLocation(font.Info.Location));
    // These fields are written for bitmap fonts only, while ReadField takes them for a font of any
    // type.
    if (font.IsBitmap()) {
        record.Add("PointSize", FontText::FormatTenths(font.PointSize));
        if (font.ScaleFactor != kFixedPointOne)
            record.Add("ScaleFactor", FormatScale(font.ScaleFactor));
        record.AddTable("EncodingTable", font.EncodingTable);
    }
    return record;
}

// "Italic", "Weight" and "Charset" are never written, since "TextMetric" carries them.
void ReadField(DownloadedFont& font, const OString& key, const OString& value)
{
    // Fields take effect in the order of the record, so a later one wins: a "Weight" after
    // "TextMetric" replaces the weight from the metrics, and one before it is overwritten. Unknown
    // keys are ignored.
    if (key == "FontName")
        font.FaceName = value;
    else if (key == "TextMetric")
        ParseMetrics(value, font);
    else if (key == "Type")
        font.Type = ParseType(value);
    else if (key == "FullName")
        font.SetFullName(value);
    else if (key == "FileID")
        font.SetFileID(value);
    else if (key == "FileName")
        font.SetFileName(value);
    else if (key == "FilePath")
        font.SetFilePath(value);
    else if (key == "Location")
        font.Info.Location = FontText::ParseLocation(value);
    else if (key == "PointSize")
        font.PointSize = static_cast<uint16_t>(FontText::ParseTenths(value));
    else if (key == "ScaleFactor")
        font.ScaleFactor = ParseScale(value);
    else if (key == "EncodingTable")
        FontText::ParseTable(value, font.EncodingTable);
    else if (key == "Italic")
        font.Italic = FontText::ParseBool(value);
    else if (key == "Weight")
        font.Weight = static_cast<uint16_t>(value.ToInt());
    else if (key == "Charset")
        font.CharacterSet = static_cast<uint8_t>(value.ToInt());
}

DownloadedFont FromTextRecord(const TextRecord& record)
{
    // Starts from a new font, so a field that the record lacks keeps its initial value and takes
    // nothing from the font that the record may later replace.
    DownloadedFont font;
    for (const auto& [key, value] : record)
        ReadField(font, key, value);
    return font;
}

}  // namespace

int DownloadedFontManager::WriteTextRecords(OCore::OStream& stream) const
{
    for (const DownloadedFont& font : *this)
        ToTextRecord(font).Write(stream, kRecordType);
    return GetCount();
}

int DownloadedFontManager::ReadTextRecords(OFile& file, const PrinterModel& model, const ImportCheck& accepts)
{
    // What FindMatching would find, without a walk of the list for each record.
    std::map<DownloadedFont::Identity, DownloadedFont*> matches;
    // When two fonts of the list share an identity, try_emplace keeps the first, so that is the
    // one a record replaces. The map holds plain pointers and relies on fonts staying at their
    // addresses while Append adds others.
    for (DownloadedFont& font : *this)
        matches.try_emplace(font.GetIdentity(), &font);

    int taken = 0;
    for (const TextRecord& record : ReadFontTextRecords(file, model, kRecordType)) {
        const DownloadedFont font = FromTextRecord(record);
        // A reference into the map, null for an identity not met before. Assigning the appended
        // font through it lets a later record with the same identity overwrite that font instead
        // of adding a twin.
        DownloadedFont*& match = matches[font.GetIdentity()];
        // The check sees the font that would be replaced, or null for a new one. After a refusal
        // the entry stays as it was, so a later record of that identity is judged afresh.
        if (accepts && !accepts(font, match))
            continue;
        // Copies into the existing object, which keeps its place in the list and its address.
        if (match)
            *match = font;
        else
            match = Append(std::make_unique<DownloadedFont>(font));
        // Counts records, not fonts: two accepted records of one identity add 2.
        ++taken;
    }
    return taken;
}
