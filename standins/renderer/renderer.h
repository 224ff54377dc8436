// Stands in for the driver's rendering library, which Wine would never load. It takes over a module's GDI calls on
// printer device contexts, answers the private escapes and passes printer data on.
#pragma once

#include "platform/win32.h"
#include "printer/label_printer.h"
#include "renderer/device_fonts.h"
#include "renderer/font_downloads.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class Renderer {
public:
    struct Escape {
        int Code;
        std::string Input;
        std::wstring Document;  // empty outside a document
    };

    // The reply to an escape, or nothing for a failure. A caller without a buffer gets the reply's size.
    using EscapeHandler =
        std::function<std::optional<std::string>(const std::wstring& printer, std::string_view input)>;

    // Serves the calls that `module` makes while this object lives.
    Renderer(HMODULE module, PrinterRoom& printers);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // An escape without a handler is recorded and succeeds with no reply.
    void SetEscapeHandler(int code, EscapeHandler handler);
    // Replaces the SampleDeviceFonts of a printer.
    void SetDeviceFonts(const std::wstring& printer, std::vector<DeviceFont> fonts);
    // Makes StartDoc fail, or work again.
    void RefuseDocuments(bool refuse);

    // What has happened so far, oldest first.
    [[nodiscard]] std::vector<Escape> Escapes() const;
    [[nodiscard]] std::vector<std::string> EscapeInputs(int code) const;
    [[nodiscard]] std::vector<std::wstring> FinishedDocuments() const;
    [[nodiscard]] std::vector<RECT> FilledRectangles() const;
    [[nodiscard]] size_t OpenContextCount() const;

private:
    struct Context {
        std::wstring Printer;
        SIZE Resolution;  // dots per inch
        SIZE Paper;       // tenths of a millimetre
        std::wstring Document;
    };

    void RedirectContexts(HMODULE module);
    void RedirectDocuments(HMODULE module);
    void RedirectOutput(HMODULE module);
    void RedirectFonts(HMODULE module);
    void AcceptFontDownloads();

    // Both need the lock.
    const std::vector<DeviceFont>& DeviceFontsOf(const std::wstring& printer);
    const DeviceFont* FindDeviceFont(const std::wstring& printer, const LOGFONTW& font);

    HDC CreateContext(const wchar_t* printer, const DEVMODEW* devMode);
    int RunEscape(Context& context, int code, std::string_view input, int outputSize, char* output);

    // `ours(context)` under the lock for a printer context of ours, else `other()`.
    template <typename Ours, typename Other>
    auto Serve(HDC dc, Ours ours, Other other) -> decltype(other())
    {
        std::unique_lock lock(m_mutex);
        if (const auto context = m_contexts.find(dc); context != m_contexts.end())
            return ours(context->second);
        lock.unlock();
        return other();
    }

    mutable std::recursive_mutex m_mutex;
    FontDownloads m_fontDownloads;
    std::map<HDC, Context> m_contexts;
    std::map<int, EscapeHandler> m_handlers;
    std::map<std::wstring, std::vector<DeviceFont>> m_deviceFonts;
    std::vector<Escape> m_escapes;
    std::vector<std::wstring> m_finishedDocuments;
    std::vector<RECT> m_filledRectangles;
    bool m_refusesDocuments = false;
    std::vector<std::shared_ptr<void>> m_redirections;
};
