// The inputs of the font-download escapes.
#include "fonts/downloaded/font_download_host.h"

#include "comm/printer_file_names.h"
#include "foundation/fixed_text.h"

// Lays out the input of each font escape as bytes and passes it to SendFontEscape, turning a
// negative result into false. A download record goes out only after its three printer file names
// have passed the check here; font data and glyphs are sent as a small header followed by their
// bytes.
bool HasSafePrinterFileNames(const FontDownloadRecord& record)
{
    return IsSafePrinterFileName(TextOfField(record.FileID)) && IsSafePrinterFileName(TextOfField(record.FileName)) &&
           IsSafePrinterFileName(TextOfField(record.FilePath));
}

bool FontDownloadHost::FontDownloadEscape(FontDownloadRecord record, FontDownloadCommand command)
{
    if (!HasSafePrinterFileNames(record))
        return false;
    // The record was passed by value, so the caller's own copy keeps its command.
    record.Command = command;
    return SendFontEscape(kFontDownloadEscape, AsBytes(record)) >= 0;
}

bool FontDownloadHost::FontDataEscape(ByteSpan piece)
{
    Bytes input;
    // The count precedes the data and has 16 bits, hence the limit on the size of a piece.
    AppendRecord(input, static_cast<uint16_t>(piece.size()));
    AppendBytes(input, piece);
    return SendFontEscape(kFontDataEscape, input) >= 0;
}

bool FontDownloadHost::GlyphEscape(const GlyphHeader& header, ByteSpan bitmap)
{
    Bytes input;
    AppendRecord(input, header);
    AppendBytes(input, bitmap);
    return SendFontEscape(kGlyphEscape, input) >= 0;
}
