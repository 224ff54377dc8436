/*
 * Builds a text report on one printer, a labelled line for each fact, from the answers of a
 * PrinterCapabilities reader. Sizes are divided by ten on the way, from tenths of a millimetre to
 * millimetres.
 */
#include "host/capabilities.h"

#include "common/printer_capabilities.h"
#include "common/text.h"

#include <iomanip>
#include <sstream>

namespace {

constexpr double kTenthsPerMillimetre = 10;

std::string SizeText(int width, int length)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << width / kTenthsPerMillimetre << " x " << length / kTenthsPerMillimetre
         << " mm";
    return text.str();
}

std::string ExtentText(int extent)
{
    // One number packs the width in its low word and the length in its high word: 0x05DC03E8 holds
    // 1000 and 1500 and gives "100.0 x 150.0 mm".
    return SizeText(LOWORD(extent), HIWORD(extent));
}

}  // namespace

std::string DescribeCapabilities(const std::wstring& printer)
{
    const PrinterCapabilities reader(printer);
    std::ostringstream text;
    // The width of 16 applies to the label alone, since the stream resets it after one output.
    const auto line = [&](const char* label, const std::string& value) {
        text << std::left << std::setw(16) << label << value << '\n';
    };

    line("Printer", ToUtf8(reader.Printer().Name + L" on " + reader.Printer().Port));
    for (const POINT& resolution : reader.List<POINT>(DC_ENUMRESOLUTIONS))
        line("Resolution", std::to_string(resolution.x) + " x " + std::to_string(resolution.y) + " dpi");
    line("Color", reader.Ask(DC_FIELDS) & DM_COLOR ? "yes" : "no");
    line("Smallest label", ExtentText(reader.Ask(DC_MINEXTENT)));
    line("Largest label", ExtentText(reader.Ask(DC_MAXEXTENT)));
    line("Most copies", std::to_string(reader.Ask(DC_COPIES)));
    for (const std::wstring& bin : reader.BinNames())
        line("Source", ToUtf8(bin));

    const auto names = reader.PaperNames();
    const auto sizes = reader.List<POINT>(DC_PAPERSIZE);
    // Names and sizes come from separate queries and are paired by position, so the shorter list
    // sets the end.
    for (size_t index = 0; index < std::min(names.size(), sizes.size()); ++index)
        line("Stock", ToUtf8(names[index]) + " (" + SizeText(sizes[index].x, sizes[index].y) + ")");
    return text.str();
}
