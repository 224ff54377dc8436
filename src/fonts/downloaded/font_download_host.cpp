// The inputs of the font-download escapes.
#include "fonts/downloaded/font_download_host.h"

bool FontDownloadHost::FontDownloadEscape(FontDownloadRecord record, FontDownloadCommand command)
{
    record.Command = command;
    return SendFontEscape(kFontDownloadEscape, AsBytes(record)) >= 0;
}

bool FontDownloadHost::FontDataEscape(ByteSpan piece)
{
    Bytes input;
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
