// Pattern matching.
#include "foundation/regexp.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace std::literals;

namespace {

TEST(RegExp, SearchesAcrossLinesAndNuls)
{
    // The sv literal keeps the nul inside the text, and the match lies behind it.
    EXPECT_TRUE(RegExpMatch(TextBytes("a\0{0|}\r\n"sv), R"(\{0\|\})"));
    EXPECT_FALSE(RegExpMatch(ByteSpan(), "a"));
    EXPECT_TRUE(RegExpMatch("a\nb", "^a.b$"));
    // The anchors stand for the ends of the whole text, not of a line, so neither b after the
    // break nor a before it matches.
    EXPECT_FALSE(RegExpMatch("a\nb", "^b|a$"));
    EXPECT_FALSE(RegExpMatch("OK", "ok"));
    EXPECT_TRUE(RegExpMatch("OK", "ok", kRegExpIgnoreCase));
    EXPECT_TRUE(RegExpMatch(std::string(1'000'000, 'a') + "z", "^.*z"));
}

TEST(RegExp, SubstitutesTheOccurrencesThatTheFlagsChoose)
{
    // Rightmost takes the last match, yet ^ still means the start of the text. With Global it also
    // pairs from the right: "aaaaa" keeps its first a instead of its last.
    const struct {
        OString Text, Pattern;
        unsigned Flags;
        OString Result;
        int Count;
    } cases[] = {
        {"a.bas.bas", R"(\.bas$)", kRegExpRightmost, "a.bas#", 1},
        {"a.Bas", R"(\.bas$)", kRegExpRightmost, "a.Bas", 0},
        {"a-a-a", "a", 0, "#-a-a", 1},
        {"a-a-a", "a", kRegExpRightmost, "a-a-#", 1},
        {"a-a-a", "^a", kRegExpRightmost, "#-a-a", 1},
        {"aaaaa", "aa", kRegExpGlobal, "##a", 2},
        {"aaaaa", "aa", kRegExpGlobal | kRegExpRightmost, "a##", 2},
    };
    // Taken by value, because the substitution edits the text in place and the cases are const.
    for (auto [text, pattern, flags, result, count] : cases) {
        EXPECT_EQ(RegExpSubstitute(text, pattern, "#", flags), count);
        EXPECT_EQ(text, result);
    }
}

TEST(RegExp, ABadPatternThrows)
{
    EXPECT_THROW(std::ignore = RegExpMatch("a", "(a"), std::invalid_argument);
}

}  // namespace
