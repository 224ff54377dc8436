// The records in which a settings document holds stocks, presets and fonts:
//
//     <stock model='KEVO*'>
//     Name=4 x 6 in
//     </stock>
#pragma once

#include "foundation/string.h"

#include <functional>
#include <vector>

class OFile;
namespace OCore {
class OStream;
}

struct TextField {
    OString Key;
    OString Value;  // neither quoted nor escaped, so it cannot span lines
};

// In the order of the lines. A key may occur twice; readers let the later one win.
using TextRecord = std::vector<TextField>;

// What an opening line of the same tag does to a record that still lacks its closing line. Each kind of record has
// always had its own rule.
enum class UnclosedRecord { DroppedAtAnyHeader, DroppedAtAcceptedHeader, Continued };

// A field ends at its line break, and the reader trims each line. So a value is written with its lines joined by
// spaces (a description typed on a page, a name from an older binary file), none of which could then be read as a field
// or as the end of the record, and without blanks at its end: what is read back is what was written.
[[nodiscard]] OString AsFieldValue(OString text);

// Writes <tag attributes>, one line for each field (its value as AsFieldValue gives it), </tag> and an empty line.
void WriteTextRecord(OCore::OStream& stream, const OString& tag, const TextRecord& record,
                     const OString& attributes = {});

// Scans the whole file for the records of that tag whose opening line `accepts` takes. A record that is still open at
// the end is dropped; a line without a key and "=" is ignored.
[[nodiscard]] std::vector<TextRecord> ReadTextRecords(OFile& file, const OString& tag, UnclosedRecord unclosed,
                                                      const std::function<bool(const OString& header)>& accepts);
