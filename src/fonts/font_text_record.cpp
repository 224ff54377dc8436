// The syntax that the font records of a settings document share.
#include "fonts/font_text_record.h"

#include "foundation/arithmetic.h"
#include "foundation/codecs.h"
#include "foundation/header_attributes.h"
#include "foundation/number_text.h"
#include "model/printer_model.h"

namespace {

// Builds the fields of a font record, writes them under a common tag, and finds the records of one
// type again when a document is read. The FontText functions convert single values; each parser
// has to accept what its formatter, or the matching Add method, produces.
constexpr const char* kFontTag = "font";
constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";

// A blank is left out, since lines are trimmed when they are read.
constexpr uint32_t kFirstLocationCharacter = '!';
constexpr uint32_t kLastLocationCharacter = 0x7F;

constexpr int kTenthsPerUnit = 10;

}  // namespace

void FontTextRecord::Add(const OString& key, const OString& value)
{
    // Keeps the order of the calls and does not look for an earlier field with the same key.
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
    // Only exactly 1 is left out, so a ratio that is merely close to it is still written.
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
    WriteTextRecord(stream, kFontTag, m_fields, OString("type='") + type + "'");
}

std::vector<TextRecord> ReadFontTextRecords(OFile& file, const PrinterModel& model, const char* type,
                                            UnclosedRecord unclosed)
{
    return ReadTextRecords(file, kFontTag, unclosed, [&](const OString& header) {
        // The type keeps the lists apart, since their records share one tag; the second test
        // passes over records meant for another driver.
        return GetXmlAttribute(header, "type") == type &&
               IsHeaderForThisDriver(header, model.GetModelName(), model.GetModelCode());
    });
}

bool FontText::ParseBool(const OString& value)
{
    // Any other text, such as "1" or an empty value, counts as false.
    return value == kTrue;
}

OString FontText::FormatLocation(uint32_t location)
{
    // 0x41 is written as "A", while 0 or 0x100 is written in hexadecimal.
    if (location >= kFirstLocationCharacter && location <= kLastLocationCharacter)
        return OString(static_cast<char>(location));
    return OString::FromHex32(location);
}

uint32_t FontText::ParseLocation(const OString& value)
{
    // The length decides the form: a single "A" is the character with code 65, not the hexadecimal
    // digit for ten.
    return value.GetLength() == 1 ? value.GetAt(0) : ParseHexDword(value);
}

OString FontText::FormatTenths(uint32_t tenths)
{
    OString text;
    // A zero part is left out: 125 gives "12.5", 120 gives "12", 5 gives ".5", and 0 gives an
    // empty text.
    if (const uint32_t whole = tenths / kTenthsPerUnit)
        text += whole;
    if (const uint32_t fraction = tenths % kTenthsPerUnit)
        text += "." + OString(fraction);
    return text;
}

int FontText::ParseTenths(const OString& value)
{
    // Rounds to the nearest tenth, so "12.34" gives 123 and a product that falls just short of a
    // whole number is not cut down.
    return RoundHalfAwayFromZero(ReadLeadingNumber(value) * kTenthsPerUnit);
}

void FontText::ParseTable(const OString& value, CharacterTable& table)
{
    const Bytes bytes = DecodePackedText(value, kEncodingTableByteCount);
    // Data of any other length leaves the table unchanged.
    if (bytes.size() == kEncodingTableByteCount)
        table = EncodingTableFromBytes(bytes);
}
