// The report as a web page: one table, with labels in its first column and values in its second.
#include "pages/driver/report/report_writers.h"

#include <string>

namespace {

// Streams fixed pieces of HTML with the report's lines between them. WriteHTML goes through the
// panels once and hands each line that is not empty to WriteHtmlRow, which cuts it up with
// SplitPanelLine and sends the text pieces through EscapeHtml. The table opened by this string is
// closed only by kHtmlEnd, so the rows must be written between the two.
constexpr const char* kHtmlStart = "<html>\r\n"
                                   "<head>\r\n"
                                   "<meta http-equiv='Content-Type' content='text/html; charset=UTF-8'>\r\n"
                                   "<title>Driver Information</title>\r\n"
                                   "<style type='text/css'>\r\n"
                                   "h1 { font-family: Tahoma; font-size: 18pt; color: teal; margin-bottom: 2pt; }\r\n"
                                   "table { font-family: Verdana; font-size: 10pt; }\r\n"
                                   "</style>\r\n"
                                   "</head>\r\n"
                                   "<body>\r\n"
                                   "<table width='100%' cellspacing='0' cellpadding='0' border='0'>\r\n"
                                   "<col width='35%'><col width='65%'>\r\n";
constexpr const char* kHtmlTitleStart = "<tr>\r\n"
                                        "<td colspan='2'><h1>";
// Closes the title's row and adds two more: a black rule 2 pixels high and a gap of 10 pixels.
constexpr const char* kHtmlTitleEnd = "</h1></td>\r\n"
                                      "</tr>\r\n"
                                      "<tr><td colspan='2' height='2' bgcolor='black'></td></tr>\r\n"
                                      "<tr><td colspan='2' height='10'></td></tr>\r\n";
constexpr const char* kHtmlEmptyLine = "<tr><td height='10'></td></tr>\r\n";
constexpr const char* kHtmlPanelEnd = "<tr><td>&nbsp;</td></tr>\r\n";
constexpr const char* kHtmlEnd = "</table>\r\n"
                                 "</body>\r\n"
                                 "</html>\r\n";

// Works in one pass over the source, so the ampersands it adds are not escaped again. "A&B<C"
// grows from 5 characters to 12.
std::wstring EscapeHtml(std::wstring_view text)
{
    std::wstring escaped;
    for (const wchar_t character : text) {
        switch (character) {
        case L'<': escaped += L"&lt;"; break;
        case L'>': escaped += L"&gt;"; break;
        case L'"': escaped += L"&quot;"; break;
        case L'&': escaped += L"&amp;"; break;
        default: escaped += character;
        }
    }
    return escaped;
}

void WriteHtmlRow(OCore::OStream& out, const OString& line)
{
    // A line without a tab has no second cell, so its only cell must span both columns. Otherwise
    // a heading would wrap within the 35% of the label column.
    out << (line.Contains("\t") ? "<tr><td valign='top'>" : "<tr><td valign='top' colspan='2'>");
    for (const LinePiece& piece : SplitPanelLine(line.WideView())) {
        using enum LinePiece::Kind;
        switch (piece.Is) {
        case Text: out << EscapeHtml(piece.Source); break;
        // Ends the label's cell and opens the value's; the end of the row closes whichever cell is
        // open.
        case Tab: out << "</td><td>"; break;
        case BoldOn: out << "<b>"; break;
        case BoldOff: out << "</b>"; break;
        case ItalicOn:
        case ItalicOff: break;
        }
    }
    out << "</td></tr>\r\n";
}

}  // namespace

void WriteHTML(OCore::OStream& out, std::span<const TextPanel> panels)
{
    // Comes before any output, so that the encoding matches the charset that kHtmlStart declares.
    out.SetCodePage(kUtf8CodePage);
    out << kHtmlStart;
    for (const TextPanel& panel : panels) {
        out << kHtmlTitleStart << panel.Title << kHtmlTitleEnd;
        for (const OString& line : panel.Lines) {
            if (line.IsEmpty())
                out << kHtmlEmptyLine;
            else
                WriteHtmlRow(out, line);
        }
        out << kHtmlPanelEnd;
    }
    out << kHtmlEnd;
}
