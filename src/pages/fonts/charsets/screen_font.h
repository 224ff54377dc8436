// Finds the Windows font that stands in on the screen for a custom printer font.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"

#include <cstdint>
#include <vector>

struct ScreenFont {
    // Arial in the present style, else the first regular TrueType face, for the system's own script. Nothing changes
    // when there is neither.
    void PickDefault();
    // Prefers the default font, then any scalable face. Nothing changes when no face has the character set.
    void PickFor(uint8_t charSet);
    [[nodiscard]] bool ExistsIn(uint8_t charSet) const;

    OString FaceName = "Arial";
    uint32_t Weight = FW_NORMAL;
    bool Italic = false;
};

// The character sets of the installed scalable, horizontal fonts.
[[nodiscard]] std::vector<uint8_t> GetScreenCharSets(std::vector<uint8_t> excluded);
