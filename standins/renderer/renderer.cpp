#include "renderer/renderer.h"

#include "common/import_redirection.h"
#include "common/installation.h"
#include "common/text.h"
#include "renderer/encoding_data.h"
#include "renderer/rfid_tag_types.h"
#include "renderer/rfid_variants.h"

namespace {

constexpr int kPrinterDataEscape = 15001;      // a 16-bit count and that many bytes
constexpr int kPerformanceTestEscape = 16001;  // a PerformanceTest; the result is its time in milliseconds
constexpr int kTenthsOfMillimetrePerInch = 254;

// For a device mode that leaves them out: 203 dpi, 4 x 6 in.
constexpr SIZE kUsualResolution{203, 203};
constexpr SIZE kUsualPaper{1016, 1524};

SIZE PairOr(short x, short y, SIZE fallback)
{
    return x > 0 && y > 0 ? SIZE{x, y} : fallback;
}

struct PerformanceTest {
    uint32_t Number;
    uint32_t Repetitions;
};

// Test 0 takes one millisecond each time, test 1 two, and so on.
int PretendPerformanceTest(std::string_view input)
{
    if (input.size() != sizeof(PerformanceTest))
        return -1;
    const auto test = RecordFrom<PerformanceTest>(input);
    return static_cast<int>((test.Number + 1) * test.Repetitions);
}

}  // namespace

Renderer::Renderer(HMODULE module, PrinterRoom& printers) : m_fontDownloads(printers)
{
    RedirectContexts(module);
    RedirectDocuments(module);
    RedirectOutput(module);
    RedirectFonts(module);
    AcceptFontDownloads();

    SetEscapeHandler(kRfidTagTypesEscape, [](const std::wstring&, std::string_view) { return RfidTagTypeList(); });
    SetEscapeHandler(kRfidVariantsEscape, [](const std::wstring&, std::string_view tagType) {
        return RfidVariantList(RecordFrom<uint32_t>(tagType));
    });
    SetEscapeHandler(kEncodingDataEscape, [](const std::wstring&, std::string_view name) {
        return EncodingData(name.substr(0, name.find('\0')));
    });
    SetEscapeHandler(kPrinterDataEscape, [&printers](const std::wstring& printer, std::string_view packet) {
        printers[printer].Receive(packet.substr(sizeof(uint16_t), RecordFrom<uint16_t>(packet)));
        return "";
    });
}

Renderer::~Renderer()
{
    for (const auto& [dc, context] : m_contexts)
        DeleteDC(dc);
}

// A memory context is the real thing behind each printer context, so that other GDI calls on it work.
HDC Renderer::CreateContext(const wchar_t* printer, const DEVMODEW* devMode)
{
    const InstalledPrinter installed = DescribePrinter(std::wstring(printer));
    if (installed.Name.empty())
        return nullptr;
    const DEVMODEW& settings = devMode ? *devMode : installed.DevMode;
    const HDC dc = CreateCompatibleDC(nullptr);
    const std::scoped_lock lock(m_mutex);
    m_contexts[dc] = {printer, PairOr(settings.dmPrintQuality, settings.dmYResolution, kUsualResolution),
                      PairOr(settings.dmPaperWidth, settings.dmPaperLength, kUsualPaper)};
    return dc;
}

void Renderer::RedirectContexts(HMODULE module)
{
    const auto create = [this](auto original, LPCWSTR driver, LPCWSTR device, LPCWSTR port, const DEVMODEW* devMode) {
        return device ? CreateContext(device, devMode) : original(driver, device, port, devMode);
    };
    m_redirections.push_back(REDIRECT_IMPORT(module, CreateDCW, create));
    m_redirections.push_back(
        REDIRECT_IMPORT(module, CreateICW, [=](auto... arguments) { return create(arguments...); }));
    m_redirections.push_back(REDIRECT_IMPORT(module, DeleteDC, [this](auto original, HDC dc) {
        const std::scoped_lock lock(m_mutex);
        m_contexts.erase(dc);
        return original(dc);
    }));
    m_redirections.push_back(REDIRECT_IMPORT(module, GetDeviceCaps, [this](auto original, HDC dc, int index) {
        const auto ofScreen = [&] { return original(dc, index); };
        const auto ofPrinter = [&](const Context& context) -> int {
            switch (index) {
            case LOGPIXELSX: return context.Resolution.cx;
            case LOGPIXELSY: return context.Resolution.cy;
            case HORZRES:
            case PHYSICALWIDTH: return MulDiv(context.Paper.cx, context.Resolution.cx, kTenthsOfMillimetrePerInch);
            case VERTRES:
            case PHYSICALHEIGHT: return MulDiv(context.Paper.cy, context.Resolution.cy, kTenthsOfMillimetrePerInch);
            default: return ofScreen();
            }
        };
        return Serve(dc, ofPrinter, ofScreen);
    }));
}

void Renderer::RedirectDocuments(HMODULE module)
{
    m_redirections.push_back(REDIRECT_IMPORT(module, StartDocW, [this](auto original, HDC dc, const DOCINFOW* info) {
        const auto start = [&](Context& context) -> int {
            if (m_refusesDocuments)
                return SP_ERROR;
            context.Document = info->lpszDocName ? info->lpszDocName : L"";
            return static_cast<int>(m_finishedDocuments.size()) + 1;
        };
        return Serve(dc, start, [&] { return original(dc, info); });
    }));
    m_redirections.push_back(REDIRECT_IMPORT(module, EndDoc, [this](auto original, HDC dc) {
        const auto finish = [&](Context& context) -> int {
            if (m_refusesDocuments)
                return SP_ERROR;
            m_finishedDocuments.push_back(std::exchange(context.Document, {}));
            return TRUE;
        };
        return Serve(dc, finish, [&] { return original(dc); });
    }));
    const auto turnPage = [this](auto original, HDC dc) {
        const auto succeed = [](Context&) { return TRUE; };
        return Serve(dc, succeed, [&] { return original(dc); });
    };
    m_redirections.push_back(REDIRECT_IMPORT(module, StartPage, turnPage));
    m_redirections.push_back(
        REDIRECT_IMPORT(module, EndPage, [=](auto original, HDC dc) { return turnPage(original, dc); }));
}

void Renderer::RedirectOutput(HMODULE module)
{
    m_redirections.push_back(REDIRECT_IMPORT(
        module, ExtEscape,
        [this](auto original, HDC dc, int code, int inputSize, LPCSTR input, int outputSize, LPSTR output) {
            const auto run = [&](Context& context) {
                return RunEscape(context, code, {input, input ? static_cast<size_t>(inputSize) : 0}, outputSize,
                                 output);
            };
            return Serve(dc, run, [&] { return original(dc, code, inputSize, input, outputSize, output); });
        }));
    m_redirections.push_back(REDIRECT_IMPORT(
        module, PatBlt, [this](auto original, HDC dc, int x, int y, int width, int height, DWORD operation) {
            const auto record = [&](Context&) {
                m_filledRectangles.push_back({x, y, x + width, y + height});
                return TRUE;
            };
            return Serve(dc, record, [&] { return original(dc, x, y, width, height, operation); });
        }));
}

void Renderer::AcceptFontDownloads()
{
    const auto accept = [this](int code, auto take) {
        SetEscapeHandler(code, [this, take](const std::wstring& printer, std::string_view packet) {
            return (m_fontDownloads.*take)(printer, packet) ? std::optional<std::string>("") : std::nullopt;
        });
    };
    accept(FontDownloads::kControlEscape, &FontDownloads::TakeControl);
    accept(FontDownloads::kDataEscape, &FontDownloads::TakeData);
    accept(FontDownloads::kGlyphEscape, &FontDownloads::TakeGlyph);
}

int Renderer::RunEscape(Context& context, int code, std::string_view input, int outputSize, char* output)
{
    m_escapes.push_back({code, std::string(input), context.Document});
    const auto handler = m_handlers.find(code);
    if (handler == m_handlers.end()) {
        if (code == kPerformanceTestEscape)
            return PretendPerformanceTest(input);
        return output ? 0 : 1;
    }

    const std::optional<std::string> reply = handler->second(context.Printer, input);
    if (!reply)
        return -1;
    if (output)
        reply->copy(output, outputSize);
    return std::max(static_cast<int>(reply->size()), 1);
}

void Renderer::SetEscapeHandler(int code, EscapeHandler handler)
{
    const std::scoped_lock lock(m_mutex);
    m_handlers[code] = std::move(handler);
}

void Renderer::RefuseDocuments(bool refuse)
{
    const std::scoped_lock lock(m_mutex);
    m_refusesDocuments = refuse;
}

std::vector<Renderer::Escape> Renderer::Escapes() const
{
    const std::scoped_lock lock(m_mutex);
    return m_escapes;
}

std::vector<std::string> Renderer::EscapeInputs(int code) const
{
    std::vector<std::string> inputs;
    for (const Escape& escape : Escapes()) {
        if (escape.Code == code)
            inputs.push_back(escape.Input);
    }
    return inputs;
}

std::vector<std::wstring> Renderer::FinishedDocuments() const
{
    const std::scoped_lock lock(m_mutex);
    return m_finishedDocuments;
}

std::vector<RECT> Renderer::FilledRectangles() const
{
    const std::scoped_lock lock(m_mutex);
    return m_filledRectangles;
}

size_t Renderer::OpenContextCount() const
{
    const std::scoped_lock lock(m_mutex);
    return m_contexts.size();
}
