// The syntax that the font records of a settings document share.
#include "fonts/font_text_record.h"

#include "foundation/arithmetic.h"
#include "foundation/codecs.h"
#include "foundation/header_attributes.h"
#include "foundation/number_text.h"
#include "model/printer_model.h"

#include <optional>

namespace {

constexpr const char* kOpeningTag = "<font";
constexpr const char* kClosingLine = "</font>";
constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";

// A blank is left out, since lines are trimmed when they are read.
constexpr uint32_t kFirstLocationCharacter = '!';
constexpr uint32_t kLastLocationCharacter = 0x7F;

constexpr int kTenthsPerUnit = 10;

bool OpensRecord(const OString& line, const PrinterModel& model, const char* type)
{
    return line.StartsWith(kOpeningTag) && GetXmlAttribute(line, "type") == type &&
           IsHeaderForThisDriver(line, model.GetModelName(), model.GetModelCode());
}

}  // namespace

void FontTextRecord::Add(const OString& key, const OString& value)
{
    m_fields.push_back({key, value});
}

void FontTextRecord::AddBool(const OString& key, bool value)
{
    Add(key, value ? kTrue : kFalse);
}

void FontTextRecord::AddUnlessEmpty(const OString& key, const OString& value)
{
    if (!value.IsEmpty())
        Add(key, value);
}

void FontTextRecord::AddRatio(const OString& key, float ratio)
{
    if (ratio != 1.0f)
        Add(key, FormatNumberText(ratio));
}

void FontTextRecord::AddTable(const OString& key, const CharacterTable& table)
{
    if (!table.IsEmpty())
        Add(key, EncodePackedText(EncodingTableBytes(table)));
}

void FontTextRecord::Write(OCore::OStream& stream, const char* type) const
{
    constexpr auto kEndLine = OCore::OStream::EndLine;
    stream << kOpeningTag << " type='" << type << "'>" << kEndLine;
    for (const auto& [key, value] : m_fields)
        stream << key << "=" << value << kEndLine;
    stream << kClosingLine << kEndLine << kEndLine;
}

std::vector<FontTextRecord> ReadFontTextRecords(OFile& file, const PrinterModel& model, const char* type,
                                                UnclosedRecord unclosed)
{
    std::vector<FontTextRecord> records;
    std::optional<FontTextRecord> open;

    file.Seek(0);
    for (OString line; file.ReadLine(line);) {
        line.Trim();
        if ((!open || unclosed == UnclosedRecord::Dropped) && OpensRecord(line, model, type)) {
            open.emplace();
        } else if (open && line == kClosingLine) {
            records.push_back(std::move(*open));
            open.reset();
        } else if (const int separator = line.Find('='); open && separator > 0) {
            open->Add(line.Left(separator), line.Mid(separator + 1));
        }
    }
    return records;
}

bool FontText::ParseBool(const OString& value)
{
    return value == kTrue;
}

OString FontText::FormatLocation(uint32_t location)
{
    if (location >= kFirstLocationCharacter && location <= kLastLocationCharacter)
        return OString(static_cast<char>(location));
    return OString::FromHex32(location);
}

uint32_t FontText::ParseLocation(const OString& value)
{
    return value.GetLength() == 1 ? value.GetAt(0) : ParseHexDword(value);
}

OString FontText::FormatTenths(uint32_t tenths)
{
    OString text;
    if (const uint32_t whole = tenths / kTenthsPerUnit)
        text += whole;
    if (const uint32_t fraction = tenths % kTenthsPerUnit)
        text += "." + OString(fraction);
    return text;
}

int FontText::ParseTenths(const OString& value)
{
    return RoundHalfAwayFromZero(ReadLeadingNumber(value) * kTenthsPerUnit);
}

void FontText::ParseTable(const OString& value, CharacterTable& table)
{
    const Bytes bytes = DecodePackedText(value);
    if (bytes.size() == kEncodingTableByteCount)
        table = EncodingTableFromBytes(bytes);
}
