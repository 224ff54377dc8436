// Draws the test page, as line records for the rendering library or as plain rectangles.
#include "logging/printer_test_context.h"

#include "foundation/arithmetic.h"
#include "foundation/byte_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr int kMilsPerInch = 1000;

// Without an output buffer this escape answers the size of its reply.
constexpr int kQueryCapabilitiesEscape = 11002;
constexpr size_t kDrawingFlagsOffset = 10;
constexpr uint8_t kTakesLineRecords = 0x01;

constexpr int kDrawLineEscape = 11010;

enum class LineOrientation : uint16_t { Horizontal = 0, Vertical = 1 };

// In dots. The point is the middle of the line's left or top end.
struct LineRecord {
    uint16_t Size = sizeof(LineRecord);
    uint16_t X;
    uint16_t Y;
    uint16_t Length;
    uint16_t Thickness;
    uint16_t Reserved = 0;
    LineOrientation Orientation;
    std::array<uint16_t, 5> Unused{};
};
static_assert(sizeof(LineRecord) == 24);

struct TestBar {
    int X1, Y1, X2, Y2;  // thousandths of an inch
};

// clang-format off
constexpr TestBar kTestPattern[] = {
    // The outer and the inner frame, clockwise from the top
    {0, 0, 2000, 10}, {1990, 0, 2000, 1000}, {2000, 990, 0, 1000}, {0, 1000, 10, 0},
    {30, 30, 1970, 40}, {1960, 30, 1970, 970}, {1970, 960, 30, 970}, {30, 970, 40, 30},
    // T
    {100, 200, 500, 250}, {275, 200, 325, 800},
    // E
    {600, 200, 950, 250}, {600, 475, 900, 525}, {600, 750, 950, 800}, {600, 200, 650, 800},
    // S
    {1050, 200, 1400, 250}, {1050, 475, 1400, 525}, {1050, 750, 1400, 800}, {1050, 200, 1100, 525},
    {1350, 475, 1400, 800},
    // T
    {1500, 200, 1900, 250}, {1675, 200, 1725, 800},
};
// clang-format on

LineRecord MakeLineRecord(int left, int top, int width, int height)
{
    const auto across = std::max<uint16_t>(width, 1);
    const auto down = std::max<uint16_t>(height, 1);
    if (width > height) {
        return {.X = static_cast<uint16_t>(left),
                .Y = static_cast<uint16_t>(top + down / 2),
                .Length = across,
                .Thickness = down,
                .Orientation = LineOrientation::Horizontal};
    }
    return {.X = static_cast<uint16_t>(left + across / 2),
            .Y = static_cast<uint16_t>(top),
            .Length = down,
            .Thickness = across,
            .Orientation = LineOrientation::Vertical};
}

}  // namespace

void PrinterTestContext::PrintTestPage(const OString& printerName, TestPageKind kind)
{
    PrinterTestContext context(printerName);
    if (!context.GetDC())
        return;

    context.StartDoc("Printer Test");
    context.StartPage();
    if (kind == TestPageKind::Pattern) {
        for (const TestBar& bar : kTestPattern)
            context.FillBar(bar.X1, bar.Y1, bar.X2, bar.Y2);
    }
    context.EndPage();
    context.EndDoc();
}

PrinterTestContext::PrinterTestContext(const OString& printerName)
    : PrinterContext(printerName), m_resolutionX(GetDeviceCaps(GetDC(), LOGPIXELSX)),
      m_resolutionY(GetDeviceCaps(GetDC(), LOGPIXELSY)), m_sendsLines(RendererTakesLines())
{}

bool PrinterTestContext::RendererTakesLines() const
{
    const int size = ExtEscape(GetDC(), kQueryCapabilitiesEscape, 0, nullptr, 0, nullptr);
    if (size <= static_cast<int>(kDrawingFlagsOffset))
        return false;
    Bytes reply(size);
    return ExtEscape(GetDC(), kQueryCapabilitiesEscape, 0, nullptr, size, reinterpret_cast<char*>(reply.data())) > 0 &&
           (reply[kDrawingFlagsOffset] & kTakesLineRecords);
}

void PrinterTestContext::FillBar(int x1, int y1, int x2, int y2)
{
    const auto [left, right] =
        std::minmax({MulDivInt(x1, m_resolutionX, kMilsPerInch), MulDivInt(x2, m_resolutionX, kMilsPerInch)});
    const auto [top, bottom] =
        std::minmax({MulDivInt(y1, m_resolutionY, kMilsPerInch), MulDivInt(y2, m_resolutionY, kMilsPerInch)});
    if (m_sendsLines)
        Escape(kDrawLineEscape, AsBytes(MakeLineRecord(left, top, right - left, bottom - top)));
    else
        PatBlt(GetDC(), left, top, right - left, bottom - top, BLACKNESS);
}
