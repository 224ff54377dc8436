// The records of a settings document that hold stocks and presets:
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
    OString Value;  // unescaped, so it cannot span lines
};

using TextRecord = std::vector<TextField>;

// Writes <tag>, one line for each field, </tag> and an empty line.
void WriteTextRecord(OCore::OStream& stream, const OString& tag, const TextRecord& record);

// Scans the whole file for the records of that tag whose opening line `accepts` takes. A record that is not closed
// before the next one, or before the end, is dropped; a line without a key and "=" is ignored.
[[nodiscard]] std::vector<TextRecord> ReadTextRecords(OFile& file, const OString& tag,
                                                      const std::function<bool(const OString& header)>& accepts);
