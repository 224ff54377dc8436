// Control-character names and function-character notation.
#include "foundation/control_characters.h"

#include "platform/win32.h"

#include <gtest/gtest.h>

using namespace std::literals;

namespace {

TEST(ControlCharacters, AreNamedUpToTheBlankAndForDelete)
{
    const std::pair<uint8_t, const char*> cases[] = {{9, "HT"}, {31, "US"}, {32, "SP"}, {127, "DEL"}, {65, ""}};
    for (const auto& [code, name] : cases)
        EXPECT_EQ(ControlCharacterName(code), name);
}

TEST(FunctionCharacters, DecodeEachEscape)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"^&A\r\n^<stx>^#41^M^0", "A\2A\r\0"sv},
        {"^<ESC>^<del>^[^^", "\x1B\x7F\x1B^"},
        {"^<SP>^<^M>", "<SP><\r>"},
        {"a^<ESC", "a"},
        {"a^#4", "a\0"sv},
        {"^m^", "^m"},
        {"^-A\r\nB\r\n", "A\r\nB"},
        {"^&A\r\nB\r\n", "AB\r\n"},
        {"^\"^M", "^M"},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(AsText(DecodeFunctionCharacterText('^', text, ANSI_CHARSET)), bytes) << text;
    EXPECT_EQ(AsText(DecodeFunctionCharacterText('#', "##^M#M", ANSI_CHARSET)), "#^M\r");
}

TEST(FunctionCharacters, TheSecondByteOfACharacterIsNoEscape)
{
    EXPECT_EQ(AsText(DecodeFunctionCharacterText('^', "\x83^M\x83", SHIFTJIS_CHARSET)), "\x83^M\x83");
    EXPECT_EQ(AsText(DecodeFunctionCharacterText('^', "\x83^M", ANSI_CHARSET)), "\x83\r");
}

}  // namespace
