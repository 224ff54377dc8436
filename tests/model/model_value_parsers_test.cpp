#include "model/model_value_parsers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

template <typename Code>
void ExpectCodes(Code (*parse)(const OString&), const std::map<std::string, int>& codes)
{
    for (const auto& [text, code] : codes)
        EXPECT_EQ(static_cast<int>(parse(text)), code) << text;
}

}  // namespace

TEST(ModelValueParsers, MatchWholeWordsInAnyCase)
{
    ExpectCodes(ParseAnchor, {{"top/right", 1},
                              {"Bottom/Left", 2},
                              {"Bottom/Right", 3},
                              {"Baseline/Left", 4},
                              {"BASELINE/RIGHT", 5},
                              {"Top / Right", 0},
                              {"", 0}});
    ExpectCodes(ParseThicknessAnchor, {{"Center", 0}, {"EDGE", 1}, {"outer", 1}, {"Inner", 2}, {"Inn", 0}});
    ExpectCodes(ParseTrackingAlignment, {{"right", 0}, {"Left", 1}, {"Center", 2}, {"Centre", 1}, {"", 1}});
    ExpectCodes(IsAdjustableOrigin, {{"adjustable", 1}, {"Fixed", 0}, {"", 0}});
    ExpectCodes(ParseCoordinateSystem, {{"ES", 0}, {"WS", 1}, {"EN", 2}, {"wn", 3}, {"NW", 0}});
}
