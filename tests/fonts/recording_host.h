// A host that writes down what a download sends, and can be made to fail.
#pragma once

#include "fonts/downloaded/font_download_host.h"

#include <set>
#include <string>
#include <vector>

class RecordingHost : public FontDownloadHost {
public:
    struct Escape {
        int Code;
        std::string Input;

        [[nodiscard]] int WordAt(size_t offset) const
        {
            return ByteReader(TextBytes(std::string_view(Input).substr(offset))).Read<uint16_t>();
        }
    };

    bool SupportsBitmapFontOrientation(GlyphOrientation orientation) override
    {
        return Orientations.contains(orientation);
    }

    int GetFontResolution() override { return 203; }

    bool StartFontDocument(const OString& name) override
    {
        DocumentName = name;
        Trace += CanStart ? "[" : "!";
        return CanStart;
    }

    void EndFontDocument() override { Trace += "]"; }

    int SendFontEscape(int escape, ByteSpan input) override
    {
        Escapes.push_back({escape, std::string(AsText(input))});
        Trace += escape == 15011 ? static_cast<char>('0' + input[0]) : escape == 15012 ? 'd' : 'g';
        return Escapes.size() == FailingEscape ? -1 : 0;
    }

    std::set<GlyphOrientation> Orientations{GlyphOrientation::Upright, GlyphOrientation::Rotated};
    bool CanStart = true;
    size_t FailingEscape = 0;  // counts from 1

    // Brackets for the document, a digit for a command, "d" for font data and "g" for a glyph.
    std::string Trace;
    OString DocumentName;
    std::vector<Escape> Escapes;
};
