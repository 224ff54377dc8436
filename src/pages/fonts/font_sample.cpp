// The owner-drawn box in which a dialog shows a few letters of a font.
#include "pages/fonts/font_sample.h"

#include "foundation/arithmetic.h"
#include "platform/handles.h"
#include "toolkit/color.h"
#include "toolkit/drawing.h"

namespace {

// Works out the height and width of a sample font and draws a short text with it, centred in a
// sunken white box.
constexpr int kPointTenthsPerInch = 720;
constexpr double kUnzoomedPercent = 100;
constexpr double kLeastUnzoomedPercent = 99.9;
constexpr double kMostUnzoomedPercent = 100.1;

// Returns the inside.
RECT DrawSunkenBox(HDC dc, RECT box)
{
    // Each fill covers the one before except for a strip one pixel wide, which leaves the edges.
    FillSolidRect(dc, box, UColor::System(COLOR_BTNSHADOW));
    ++box.left;
    ++box.top;
    FillSolidRect(dc, box, UColor::System(COLOR_3DDKSHADOW));
    --box.right;
    --box.bottom;
    FillSolidRect(dc, box, UColor::kWhite);
    return box;
}

}  // namespace

LONG SampleFontHeight(HDC dc, int pointSize)
{
    // Takes tenths of a point: 120 at 96 dpi gives 120 * 96 / 720 = 16, returned as -16. Negative
    // means character height without internal leading.
    return -MulDiv(pointSize, GetDeviceCaps(dc, LOGPIXELSY), kPointTenthsPerInch);
}

LOGFONTW ZoomFontWidth(HDC dc, LOGFONTW font, double percent)
{
    // Near 100% the font keeps its own lfWidth.
    if (percent >= kLeastUnzoomedPercent && percent <= kMostUnzoomedPercent)
        return font;

    const UniqueFont unzoomed(CreateFontIndirectW(&font));
    // Declared after the font, so it is destroyed first and the font is deselected before
    // deletion.
    const ScopedSelectObject selection(dc, unzoomed.Get());
    if (TEXTMETRICW metrics; GetTextMetricsW(dc, &metrics)) {
        font.lfHeight = metrics.tmHeight;
        // An average width of 8 at 150% becomes 12.
        font.lfWidth = RoundHalfAwayFromZero(metrics.tmAveCharWidth * percent / kUnzoomedPercent);
    }
    return font;
}

void DrawFontSample(const DRAWITEMSTRUCT& item, const LOGFONTW& font, const wchar_t* text)
{
    RECT inside = DrawSunkenBox(item.hDC, item.rcItem);

    const UniqueFont sampleFont(CreateFontIndirectW(&font));
    const ScopedSelectObject selection(item.hDC, sampleFont.Get());
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, UColor::kBlack);
    DrawTextW(item.hDC, text, -1, &inside, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
