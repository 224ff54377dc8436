// Text in fixed-size fields.
#include "foundation/fixed_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::literals;

namespace {

TEST(FixedText, FieldsArePaddedOrFilledWithoutATerminator)
{
    wchar_t field[] = L"xxxxx";
    WideStringCopyPadded(field, L"ab", 4);
    EXPECT_EQ(std::wstring_view(field, 5), L"ab\0\0x"sv);
    WideStringCopyPadded(field, L"abcdef", 4);
    EXPECT_STREQ(field, L"abcdx");
    EXPECT_EQ(WideStringCompareN(field, L"abcdz", 4), 0);
    EXPECT_EQ(WideStringCompareN(field, L"abcdz", 9), -2);

    TextRow table[2] = {"", "next"};
    CopyTextRow(table, std::string(300, 'a').c_str(), 0);
    EXPECT_EQ(TextOfField(table[0]), OString(std::string(256, 'a')));
    EXPECT_STREQ(table[1], "next");
}

}  // namespace
