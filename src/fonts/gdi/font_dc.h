// A memory device context with a font of its own.
#pragma once

#include "platform/handles.h"
#include "platform/win32.h"

#include <optional>

class FontDC {
public:
    // Made on first use, monochrome and in pixels; null when that fails.
    [[nodiscard]] HDC GetDC();

    // Creates the font and selects it in place of an earlier one.
    void SelectFont(const LOGFONTW& font);
    // Deselects and deletes the font.
    void ReleaseFont();
    [[nodiscard]] bool HasFont() const { return static_cast<bool>(m_font); }

private:
    UniqueDC m_dc;
    UniqueFont m_font;
    std::optional<ScopedSelectObject> m_selection;
};
