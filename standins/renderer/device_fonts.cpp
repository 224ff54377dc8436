#include "renderer/device_fonts.h"

#include "common/installation.h"
#include "common/text.h"

#include <cstdlib>

namespace {

constexpr int kWholePercent = 100;
constexpr int kEnumeratedScalableHeight = 32;
constexpr uint32_t kUnitScale = 0x10000;
constexpr BYTE kMonospaced = FIXED_PITCH | FF_MODERN;
constexpr BYTE kProportional = VARIABLE_PITCH | FF_SWISS;

struct MetricsReply {
    uint32_t Size;
    DeviceFont::Origin Kind;
    uint8_t IsBitmap;
    uint8_t Reserved[5];
    uint16_t MagnificationX, MagnificationY;
    uint32_t Scale;
};

}  // namespace

SIZE DeviceFont::Measure(int characterCount, LONG height) const
{
    const int pixels = BitmapHeight ? BitmapHeight : std::abs(height);
    return {characterCount * MulDiv(pixels, WidthPercent * Widening, kWholePercent), pixels};
}

int DeviceFont::Report(BYTE charSet, FONTENUMPROCW callback, LPARAM context) const
{
    const SIZE cell = Measure(1, kEnumeratedScalableHeight);

    ENUMLOGFONTEXW names{};
    names.elfLogFont.lfHeight = cell.cy;
    names.elfLogFont.lfWidth = cell.cx;
    names.elfLogFont.lfWeight = Face.ends_with(L"Bold") ? FW_BOLD : FW_NORMAL;
    names.elfLogFont.lfCharSet = charSet;
    names.elfLogFont.lfPitchAndFamily = PitchAndFamily;
    Face.copy(names.elfLogFont.lfFaceName, LF_FACESIZE - 1);
    Face.copy(names.elfFullName, LF_FULLFACESIZE - 1);

    NEWTEXTMETRICEXW metrics{};
    metrics.ntmTm.tmHeight = metrics.ntmTm.tmAscent = cell.cy;
    metrics.ntmTm.tmAveCharWidth = metrics.ntmTm.tmMaxCharWidth = cell.cx;
    metrics.ntmTm.tmWeight = names.elfLogFont.lfWeight;
    metrics.ntmTm.tmCharSet = charSet;

    return callback(&names.elfLogFont, reinterpret_cast<const TEXTMETRICW*>(&metrics),
                    DEVICE_FONTTYPE | (BitmapHeight ? RASTER_FONTTYPE : 0), context);
}

std::string DeviceFont::Metrics() const
{
    const auto widening = static_cast<uint16_t>(Widening);
    return BytesOf(MetricsReply{sizeof(MetricsReply), Kind, BitmapHeight != 0, {}, widening, 1, widening * kUnitScale});
}

std::vector<DeviceFont> SampleDeviceFonts(const std::wstring& printer)
{
    const std::vector<BYTE> european{ANSI_CHARSET,    EASTEUROPE_CHARSET, RUSSIAN_CHARSET,   GREEK_CHARSET,
                                     TURKISH_CHARSET, BALTIC_CHARSET,     VIETNAMESE_CHARSET};
    const std::vector<BYTE> latin{ANSI_CHARSET, EASTEUROPE_CHARSET, TURKISH_CHARSET, BALTIC_CHARSET};
    const DeviceFont ocrA{L"Norvik OCR-A", 28, 72, 1, kMonospaced};
    const DeviceFont ocrB{L"Norvik OCR-B", 28, 72, 1, kMonospaced};

    if (printer == kLabel1.Name) {
        return {{L"Norvik Sans 6", 17},
                {L"Norvik Sans 8", 23},
                {L"Norvik Sans 10", 28},
                {L"Norvik Sans 12", 34},
                {L"Norvik Sans 24", 68},
                {L"Norvik Sans Condensed", 0, 42, 1, kProportional, european},
                {L"Norvik Sans Condensed Bold", 0, 46, 1, kProportional, latin},
                ocrA,
                ocrB};
    }
    if (printer == kLabel3.Name) {
        return {{L"Norvik Sans Unicode", 0, 52, 1, kProportional, european},
                {L"Norvik Sans Unicode Bold", 0, 56, 1, kProportional, latin},
                ocrA,
                ocrB};
    }
    return {};
}
