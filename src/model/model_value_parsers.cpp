// Model-data values that are one word of a small vocabulary.
#include "model/model_value_parsers.h"

#include <cstddef>

namespace {

// Turns words into enum codes through constant tables. The parsers that return an enum each hand
// their table and a fallback code to ParseWord, which returns the code of the first matching row.
// Nothing reports a failure, so a caller cannot tell an empty or unknown word from the fallback's
// own word.
template <typename Code>
struct WordCode {
    const char* Word;
    Code Value;
};

constexpr WordCode<AnchorPoint> kAnchors[] = {
    {"Top/Left", AnchorPoint::TopLeft},           {"Top/Right", AnchorPoint::TopRight},
    {"Bottom/Left", AnchorPoint::BottomLeft},     {"Bottom/Right", AnchorPoint::BottomRight},
    {"Baseline/Left", AnchorPoint::BaselineLeft}, {"Baseline/Right", AnchorPoint::BaselineRight},
};

// Edge and Outer share one code, so the original word cannot be recovered from it.
constexpr WordCode<ThicknessAnchor> kThicknessAnchors[] = {
    {"Center", ThicknessAnchor::Center},
    {"Edge", ThicknessAnchor::Outer},
    {"Outer", ThicknessAnchor::Outer},
    {"Inner", ThicknessAnchor::Inner},
};

constexpr WordCode<TrackingAlignment> kTrackingAlignments[] = {
    {"Right", TrackingAlignment::Right},
    {"Left", TrackingAlignment::Left},
    {"Center", TrackingAlignment::Center},
};

constexpr WordCode<CoordinateSystem> kCoordinateSystems[] = {
    {"ES", CoordinateSystem::EastSouth},
    {"WS", CoordinateSystem::WestSouth},
    {"EN", CoordinateSystem::EastNorth},
    {"WN", CoordinateSystem::WestNorth},
};

// Count is deduced from the array, so a new row needs no other change. For a thickness anchor,
// "inner" stops at the fourth row, while "Middle" passes all four and gives Center.
template <typename Code, size_t Count>
Code ParseWord(const OString& text, const WordCode<Code> (&table)[Count], Code otherwise)
{
    for (const auto& [word, code] : table) {
        if (text.EqualsNoCase(word))
            return code;
    }
    return otherwise;
}

}  // namespace

AnchorPoint ParseAnchor(const OString& text)
{
    return ParseWord(text, kAnchors, AnchorPoint::TopLeft);
}

ThicknessAnchor ParseThicknessAnchor(const OString& text)
{
    return ParseWord(text, kThicknessAnchors, ThicknessAnchor::Center);
}

// The fallback is Left although Right has the value 0, so a zero-filled field does not equal the
// parsed default.
TrackingAlignment ParseTrackingAlignment(const OString& text)
{
    return ParseWord(text, kTrackingAlignments, TrackingAlignment::Left);
}

bool IsAdjustableOrigin(const OString& text)
{
    return text.EqualsNoCase("Adjustable");
}

CoordinateSystem ParseCoordinateSystem(const OString& text)
{
    return ParseWord(text, kCoordinateSystems, CoordinateSystem::EastSouth);
}
