// The report in Rich Text Format.
#include "pages/driver/report/report_writers.h"

#include "foundation/byte_reader.h"
#include "foundation/code_pages.h"
#include "foundation/text_conversion.h"

#include <string>

namespace {

// Writes one RTF group, from the brace opened in WriteRtfHeader to the one closed at the end of
// WriteRTF. Titles and line texts pass through WriteRtfText, which converts them to the stream's
// code page and keeps their bytes from being misread as RTF; the commands around them are written
// directly. The code page must therefore be set before anything else, since the header, the fonts'
// charset and the conversion all take it from the stream.
constexpr const char* kRtfTitleStart = R"(\pard\fi-2880\li2880\tx2880\tx8640\ul\b\f1\fs24 )";
// The two tabs carry the title's underline on to the stop at 8640 twips, 6 inches. The new
// paragraph settings indent all but the first line by 2880 twips, so labels start at the margin
// and long values wrap within their own column.
constexpr const char* kRtfTitleEnd = R"(\tab\tab\ulnone\b0\f0\fs20\par\pard\fi-2880\li2880\tx2880\fs8\par\fs20 )";

// Titles come from the language library and are written as they are; lines hold names from anywhere.
enum class RtfSyntax { Keep, Escape };

bool IsRtfSyntax(char byte)
{
    return byte == '\\' || byte == '{' || byte == '}';
}

OString ToRtfHex(char byte)
{
    // The byte 0x5C becomes a backslash, an apostrophe and "5c".
    return "\\'" + OString::FromHex(AsBytes(byte)).MakeLower();
}

// Works on the converted bytes, since the second byte of a double-byte character can look like RTF's own syntax.
void WriteRtfText(OCore::OStream& out, std::wstring_view text, RtfSyntax syntax)
{
    const std::string converted = WideToNarrow(text, out.GetCodePage());
    for (std::string_view rest = converted; !rest.empty();) {
        const bool isDoubleByte = IsDBCSLeadByteEx(out.GetCodePage(), static_cast<BYTE>(rest.front()));
        // A lead byte at the very end has no partner; substr then yields that byte alone instead
        // of reading past the text.
        const std::string_view character = rest.substr(0, isDoubleByte ? 2 : 1);
        rest.remove_prefix(character.size());

        // Applies to titles as well. In code page 932 the bytes 0x95 0x5C form one character, but
        // a reader could take the second for a backslash, so both are written in hexadecimal.
        if (isDoubleByte && IsRtfSyntax(character.back())) {
            out << ToRtfHex(character.front()) << ToRtfHex(character.back());
            continue;
        }
        // In titles, backslashes and braces pass through and act as RTF; in lines they get a
        // backslash and show as characters.
        if (syntax == RtfSyntax::Escape && IsRtfSyntax(character.front()))
            out << "\\";
        out.Write(TextBytes(character));
    }
}

void WriteRtfLine(OCore::OStream& out, const OString& line)
{
    for (const LinePiece& piece : SplitPanelLine(line.WideView())) {
        using enum LinePiece::Kind;
        switch (piece.Is) {
        case Text: WriteRtfText(out, piece.Source, RtfSyntax::Escape); break;
        // The space ends the command and is swallowed by the reader, so it does not show in the
        // text.
        case Tab: out << "\\tab "; break;
        case BoldOn: out << "\\b "; break;
        case BoldOff: out << "\\b0"; break;
        case ItalicOn:
        case ItalicOff: break;
        }
    }
    out << "\\par" << OCore::OStream::EndLine;
}

void WriteRtfHeader(OCore::OStream& out)
{
    constexpr auto endLine = OCore::OStream::EndLine;
    // The fonts must name the charset that belongs to the code page, or readers may show the
    // text's bytes as other characters.
    const int charset = CodePageToCharset(out.GetCodePage());
    out << R"({\rtf1\ansi\ansicpg)" << static_cast<int>(out.GetCodePage()) << R"(\deff0)" << endLine;
    out << R"({\fonttbl)" << endLine;
    out << R"({\f0\fswiss\fprq2\fcharset)" << charset << " Verdana;}" << endLine;
    out << R"({\f1\fswiss\fprq2\fcharset)" << charset << " Arial;}" << endLine;
    out << "}" << endLine;
    out << R"(\viewkind4\uc1)";
}

}  // namespace

void WriteRTF(OCore::OStream& out, std::span<const TextPanel> panels, unsigned codePage)
{
    constexpr auto endLine = OCore::OStream::EndLine;
    out.SetCodePage(codePage);
    WriteRtfHeader(out);
    for (const TextPanel& panel : panels) {
        out << kRtfTitleStart;
        WriteRtfText(out, panel.Title.WideView(), RtfSyntax::Keep);
        out << kRtfTitleEnd << endLine;
        for (const OString& line : panel.Lines)
            WriteRtfLine(out, line);
        // An empty paragraph parts this panel from the next.
        out << "\\par" << endLine;
    }
    out << "}" << endLine;
}
