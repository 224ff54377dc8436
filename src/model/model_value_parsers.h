// Model-data values that are one word of a small vocabulary, and the one-byte codes they are kept as.
// Each parser compares the whole text, ignoring ASCII letter case.
#pragma once

#include "foundation/string.h"

#include <cstdint>

// The point of an object that its position refers to.
enum class AnchorPoint : uint8_t { TopLeft, TopRight, BottomLeft, BottomRight, BaselineLeft, BaselineRight };

// The direction in which a line grows with its thickness.
enum class ThicknessAnchor : uint8_t { Center, Outer, Inner };

// The side of the print head that the stock runs along.
enum class TrackingAlignment : uint8_t { Right, Left, Center };

// The compass directions in which the printer's X and Y axes run.
enum class CoordinateSystem : uint8_t { EastSouth, WestSouth, EastNorth, WestNorth };

// "Top/Left" to "Baseline/Right"; any other text gives TopLeft.
[[nodiscard]] AnchorPoint ParseAnchor(const OString& text);

// "Center", "Edge" or "Outer", "Inner"; any other text gives Center.
[[nodiscard]] ThicknessAnchor ParseThicknessAnchor(const OString& text);

// "Right", "Left", "Center"; any other text gives Left.
[[nodiscard]] TrackingAlignment ParseTrackingAlignment(const OString& text);

// True for "Adjustable" only.
[[nodiscard]] bool IsAdjustableOrigin(const OString& text);

// "ES", "WS", "EN", "WN"; any other text gives EastSouth.
[[nodiscard]] CoordinateSystem ParseCoordinateSystem(const OString& text);
