// Arrays, string arrays and their stored layouts.
#include "foundation/array.h"
#include "foundation/string_array.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace std::literals;

namespace {

OStringArray ReadList(std::string_view bytes, ListFormat format, unsigned codePage = kAnsiCodePage)
{
    OStringArray strings;
    strings.AddLinesFromBuffer(TextBytes(bytes), format, codePage);
    return strings;
}

TEST(Array, ElementsThatItAddsItselfAreZero)
{
    OTypedArray<int> numbers{1, 2, 3};
    numbers.SetSize(2);
    numbers.SetSize(3);
    numbers.InsertEmptyAt(1, 2);
    numbers.InsertAt(6, 9, 2);
    EXPECT_EQ(numbers, (OTypedArray<int>{1, 0, 0, 2, 0, 0, 9, 9}));
    EXPECT_EQ(numbers.Find(0, 3), 4);
}

TEST(Array, NeverReachesOutsideItsElements)
{
    OTypedArray<int> numbers{1, 2};
    EXPECT_EQ(numbers.Append(numbers), 2);
    numbers.RemoveAt(-1);
    numbers.RemoveAt(3, 100);
    EXPECT_EQ(numbers, (OTypedArray<int>{1, 2, 1}));
    EXPECT_EQ(numbers.Find(1, 9), kNotFound);
    EXPECT_THROW(std::ignore = numbers[3], std::out_of_range);
}

TEST(StringArray, SplittingKeepsEmptyPiecesAndBlanks)
{
    EXPECT_EQ(SplitString(",a,, b,", ","), (OStringArray{"", "a", "", " b", ""}));
    EXPECT_EQ(SplitString(L"\u4E2D::b", "::"), (OStringArray{L"\u4E2D", "b"}));
    EXPECT_EQ(SplitString("a,b", nullptr), OStringArray{"a,b"});
    EXPECT_TRUE(SplitString("", ",").IsEmpty());

    OStringArray pieces{".2 mm"};
    pieces.SplitAny(pieces[0], ". ");
    EXPECT_EQ(pieces, (OStringArray{"", "2", "mm"}));
}

TEST(StringArray, SortsAndCombinesWithOrWithoutCase)
{
    OStringArray names{"b", "a", "", "B"};
    names.Sort();
    EXPECT_EQ(names, (OStringArray{"", "B", "a", "b"}));
    EXPECT_EQ(names.Find("b", false), 1);
    EXPECT_EQ(names.Find(""), kNotFound);

    names.Union({"A", "c", "c"}, false);
    EXPECT_EQ(names, (OStringArray{"", "B", "a", "b", "c"}));
    names.Intersect({"c", "B", "A"}, true);
    EXPECT_EQ(names, (OStringArray{"B", "c"}));
}

TEST(StringArray, SortsNarrowTextsAsSignedBytesUnlessOneIsWide)
{
    OStringArray narrow{"b", "a", "a\xE9"};
    narrow.Sort();
    EXPECT_EQ(narrow, (OStringArray{"a\xE9", "a", "b"}));

    OStringArray mixed{"a\xE9", "a", L"B"};
    mixed.Sort();
    EXPECT_EQ(mixed, (OStringArray{"B", "a", "a\xE9"}));
}

TEST(StringArray, WritesAndReadsEachByteLayout)
{
    const OStringArray strings{"a", "", L"\u00E9"};
    const std::pair<ListFormat, std::string_view> layouts[] = {
        {ListFormat::Counted, "\3\0a\0\0\xC3\xA9\0"sv},
        {ListFormat::Sized, "\6\0a\0\0\xC3\xA9\0"sv},
        {ListFormat::Lines, "a\r\n\r\n\xC3\xA9\r\n"sv},
    };
    for (const auto& [format, bytes] : layouts) {
        EXPECT_EQ(AsText(strings.JoinToBuffer(format, kUtf8CodePage)), bytes);
        EXPECT_EQ(ReadList(std::string(bytes) + "rest", format, kUtf8CodePage), strings);
    }
    EXPECT_EQ(AsText(strings.JoinToBuffer(ListFormat::NulSeparated)), "a\0\xE9\0\0"sv);
    EXPECT_EQ(ReadList("a\0b\0\0c\0"sv, ListFormat::NulSeparated), (OStringArray{"a", "b"}));
}

TEST(StringArray, ReadsDamagedListsAsFarAsTheyGo)
{
    EXPECT_EQ(ReadList("\xFF\xFFx\0y"sv, ListFormat::Counted), (OStringArray{"x", "y"}));
    EXPECT_EQ(ReadList("\xFF\xFFx"sv, ListFormat::Sized), OStringArray{"x"});
    EXPECT_TRUE(ReadList("\1", ListFormat::Counted).IsEmpty());
    EXPECT_EQ(ReadList("ab\n\ncd", ListFormat::Lines), (OStringArray{"ab", ""}));
}

TEST(StringArray, MultiStringsLeaveOutEmptyStrings)
{
    const OBuffer<wchar_t> list = OStringArray{"a", "", "b"}.JoinToMultiString();
    EXPECT_EQ(list, (OBuffer<wchar_t>{'a', 0, 'b', 0, 0}));
    EXPECT_EQ(OStringArray().JoinToMultiString(), OBuffer<wchar_t>{0});

    OStringArray strings{"x"};
    strings.AddMultiString(std::span(list).first(3));
    EXPECT_EQ(strings, (OStringArray{"x", "a", "b"}));
}

TEST(TextLines, FollowTheSignatureAndEndAtANul)
{
    EXPECT_EQ(SplitTextLines(TextBytes("\xEF\xBB\xBF\xC3\xA9\r\nb")), (OStringArray{L"\u00E9", "b"}));
    // A byte of another code page in a UTF-8 file takes nothing after it along.
    EXPECT_EQ(SplitTextLines(TextBytes("\xEF\xBB\xBF"
                                       "Caf\xE9 Bar\r\n")),
              OStringArray{L"Caf\uFFFD Bar"});
    EXPECT_EQ(SplitTextLines(TextBytes("\xE9\n\nb\n")), (OStringArray{L"\u00E9", "", "b"}));
    EXPECT_EQ(SplitTextLines(TextBytes("a\0\nb"sv)), OStringArray{"a"});
    EXPECT_EQ(SplitTextLines(TextBytes("a\rb\n\r")), (OStringArray{"ab", ""}));
}

}  // namespace
