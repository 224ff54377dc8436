// Turns the renderer's font escapes into the commands that store a font on the printer or delete it there.
#pragma once

#include "printer/label_printer.h"

#include <map>
#include <string>
#include <string_view>

// A TrueType font's file arrives as it was sent. A bitmap font's file is its glyph packets, one after another.
// Each call is false for a packet that is malformed or out of turn.
class FontDownloads {
public:
    static constexpr int kControlEscape = 15011;
    static constexpr int kDataEscape = 15012;
    static constexpr int kGlyphEscape = 15013;

    explicit FontDownloads(PrinterRoom& printers) : m_printers(printers) {}

    [[nodiscard]] bool TakeControl(const std::wstring& printer, std::string_view packet);
    [[nodiscard]] bool TakeData(const std::wstring& printer, std::string_view packet);
    [[nodiscard]] bool TakeGlyph(const std::wstring& printer, std::string_view packet);

private:
    struct FontFile {
        std::string Operand;  // drive and name, as commands write them
        std::string Content;
        bool IsOpen = false;
    };

    [[nodiscard]] bool Append(const std::wstring& printer, std::string_view bytes);

    PrinterRoom& m_printers;
    std::map<std::wstring, FontFile> m_files;  // each printer's latest
};
