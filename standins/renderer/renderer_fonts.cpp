// The renderer's device fonts: their enumeration, their widths and the escape that describes them.
#include "common/import_redirection.h"
#include "common/text.h"
#include "renderer/renderer.h"

#include <algorithm>

namespace {

constexpr int kFontMetricsEscape = 11035;  // input: a LOGFONTW

// False when the callback asked to stop.
bool ReportMatchingFonts(const std::vector<DeviceFont>& fonts, const LOGFONTW& pattern, FONTENUMPROCW callback,
                         LPARAM context)
{
    for (const DeviceFont& font : fonts) {
        if (pattern.lfFaceName[0] && font.Face != pattern.lfFaceName)
            continue;
        for (const BYTE charSet : font.CharSets) {
            const bool isWanted = pattern.lfCharSet == DEFAULT_CHARSET || pattern.lfCharSet == charSet;
            if (isWanted && !font.Report(charSet, callback, context))
                return false;
        }
    }
    return true;
}

}  // namespace

void Renderer::SetDeviceFonts(const std::wstring& printer, std::vector<DeviceFont> fonts)
{
    const std::scoped_lock lock(m_mutex);
    m_deviceFonts[printer] = std::move(fonts);
}

const std::vector<DeviceFont>& Renderer::DeviceFontsOf(const std::wstring& printer)
{
    return m_deviceFonts.try_emplace(printer, SampleDeviceFonts(printer)).first->second;
}

const DeviceFont* Renderer::FindDeviceFont(const std::wstring& printer, const LOGFONTW& font)
{
    const std::vector<DeviceFont>& fonts = DeviceFontsOf(printer);
    const auto found = std::ranges::find(fonts, font.lfFaceName, &DeviceFont::Face);
    return found == fonts.end() ? nullptr : &*found;
}

void Renderer::RedirectFonts(HMODULE module)
{
    m_redirections.push_back(REDIRECT_IMPORT(
        module, EnumFontFamiliesExW,
        [this](auto original, HDC dc, LOGFONTW* pattern, FONTENUMPROCW callback, LPARAM parameter, DWORD flags) {
            const auto ofSystem = [&] { return original(dc, pattern, callback, parameter, flags); };
            const auto ofPrinter = [&](const Context& context) {
                return ReportMatchingFonts(DeviceFontsOf(context.Printer), *pattern, callback, parameter) ? ofSystem()
                                                                                                          : 0;
            };
            return Serve(dc, ofPrinter, ofSystem);
        }));
    m_redirections.push_back(REDIRECT_IMPORT(
        module, GetTextExtentPointW, [this](auto original, HDC dc, LPCWSTR text, int count, SIZE* size) {
            const auto ofSystem = [&] { return original(dc, text, count, size); };
            const auto ofPrinter = [&](const Context& context) -> BOOL {
                LOGFONTW selected{};
                GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof selected, &selected);
                const DeviceFont* font = FindDeviceFont(context.Printer, selected);
                if (!font)
                    return ofSystem();
                *size = font->Measure(count, selected.lfHeight);
                return TRUE;
            };
            return Serve(dc, ofPrinter, ofSystem);
        }));

    // The size is asked for without a font. Any face that is not the printer's gets a reply of zeros.
    SetEscapeHandler(kFontMetricsEscape, [this](const std::wstring& printer, std::string_view input) {
        const DeviceFont* font = FindDeviceFont(printer, RecordFrom<LOGFONTW>(input));
        return font ? font->Metrics() : std::string(DeviceFont().Metrics().size(), '\0');
    });
}
