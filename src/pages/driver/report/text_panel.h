// One tab of a report, and the inline tags of its lines.
#pragma once

#include "foundation/string.h"
#include "foundation/string_array.h"
#include "platform/win32.h"

#include <optional>
#include <string_view>
#include <vector>

// What the user has selected and how far they have scrolled.
struct PanelViewState {
    CHARRANGE Selection{};
    std::optional<int> ScrollPosition;  // nothing leaves the scroll bar alone
};

// A line may hold the tags "[b]", "[/b]", "[i]" and "[/i]", in any case. A tab parts a label from its value.
struct TextPanel {
    static constexpr int kDefaultTabStop = 32;

    // In bold, between empty lines; none comes before the panel's first line.
    void AddHeading(const OString& text);
    void AddLabelValue(const OString& label, const OString& value);

    OString Title;
    OStringArray Lines;
    std::vector<int> TabStops{kDefaultTabStop};  // points
    PanelViewState View{.ScrollPosition = 0};
};

struct LinePiece {
    enum class Kind { Text, Tab, BoldOn, BoldOff, ItalicOn, ItalicOff };

    Kind Is;
    std::wstring_view Source;
    size_t Position;  // in the line
};

// Cuts a line at its tabs and tags. Any other bracketed text is text. The pieces point into the line.
[[nodiscard]] std::vector<LinePiece> SplitPanelLine(std::wstring_view line);
