// The records in which settings documents hold the fonts of every list:
//
//     <font type='Alias' model='KEVO*'>
//     AliasName=Shipping
//     </font>
//
// Without a "model" or "driver" attribute a record is meant for every printer.
#pragma once

#include "fonts/charsets/encoding_table.h"
#include "foundation/string.h"
#include "services/file.h"
#include "services/stream.h"
#include "services/text_records.h"

#include <cstdint>
#include <vector>

class PrinterModel;

// Collects the fields of one record, in the order of their lines, to write it.
class FontTextRecord {
public:
    void Add(const OString& key, const OString& value);
    void AddBool(const OString& key, bool value);
    // These three add nothing for an empty text, a ratio of exactly 1 and an empty table.
    void AddUnlessEmpty(const OString& key, const OString& value);
    void AddRatio(const OString& key, float ratio);
    void AddTable(const OString& key, const CharacterTable& table);

    // Writes the record and an empty line.
    void Write(OCore::OStream& stream, const char* type) const;

private:
    TextRecord m_fields;
};

// The complete records of one type that are meant for the model, wherever they stand in the file.
[[nodiscard]] std::vector<TextRecord>
ReadFontTextRecords(OFile& file, const PrinterModel& model, const char* type,
                    UnclosedRecord unclosed = UnclosedRecord::DroppedAtAcceptedHeader);

// The forms of values. Every parser accepts any text.
namespace FontText {

[[nodiscard]] bool ParseBool(const OString& value);

// A visible ASCII code as that character, any other as eight hexadecimal digits.
[[nodiscard]] OString FormatLocation(uint32_t location);
[[nodiscard]] uint32_t ParseLocation(const OString& value);

// 120 is "12", 85 is "8.5", 5 is ".5" and 0 is empty.
[[nodiscard]] OString FormatTenths(uint32_t tenths);
[[nodiscard]] int ParseTenths(const OString& value);

// Leaves the table as it is unless the value holds exactly one whole table.
void ParseTable(const OString& value, CharacterTable& table);

}  // namespace FontText
