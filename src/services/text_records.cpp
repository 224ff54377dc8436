// Writing and scanning the tagged records of a settings document.
#include "services/text_records.h"

#include "services/file.h"
#include "services/stream.h"

#include <optional>
#include <utility>

OString AsFieldValue(OString text)
{
    text.Replace("\r\n", " ");
    text.Replace("\r", " ");
    text.Replace("\n", " ");
    return text.TrimRight(" \t");
}

void WriteTextRecord(OCore::OStream& stream, const OString& tag, const TextRecord& record, const OString& attributes)
{
    using OCore::OStream;
    stream << "<" << tag << (attributes.IsEmpty() ? "" : " ") << attributes << ">" << OStream::EndLine;
    for (const TextField& field : record)
        stream << field.Key << "=" << AsFieldValue(field.Value) << OStream::EndLine;
    stream << "</" << tag << ">" << OStream::EndLine << OStream::EndLine;
}

std::vector<TextRecord> ReadTextRecords(OFile& file, const OString& tag, UnclosedRecord unclosed,
                                        const std::function<bool(const OString& header)>& accepts)
{
    const OString opening = "<" + tag;
    const OString closing = "</" + tag + ">";
    std::vector<TextRecord> records;
    std::optional<TextRecord> open;

    file.Seek(0);
    for (OString line; file.ReadLine(line);) {
        line.Trim();
        if (line.StartsWith(opening)) {
            if (open && unclosed == UnclosedRecord::Continued)
                continue;
            if (accepts(line))
                open.emplace();
            else if (unclosed == UnclosedRecord::DroppedAtAnyHeader)
                open.reset();
        } else if (open && line == closing) {
            records.push_back(*std::exchange(open, std::nullopt));
        } else if (const int equals = line.Find('='); open && equals > 0) {
            open->push_back({line.Left(equals), line.Mid(equals + 1)});
        }
    }
    return records;
}
