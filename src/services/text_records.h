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

// Writes <tag attributes>, one line for each field, </tag> and an empty line.
void WriteTextRecord(OCore::OStream& stream, const OString& tag, const TextRecord& record,
                     const OString& attributes = {});

// Scans the whole file for the records of that tag whose opening line `accepts` takes. A record that is still open at
// the end is dropped; a line without a key and "=" is ignored.
[[nodiscard]] std::vector<TextRecord> ReadTextRecords(OFile& file, const OString& tag, UnclosedRecord unclosed,
                                                      const std::function<bool(const OString& header)>& accepts);
