// OString: its two forms, sharing, and the operations on text.
#include "foundation/string.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kWestern = 1252;
constexpr unsigned kShiftJis = 932;

TEST(String, EmptyAndNullTextsReadAsEmptyInBothForms)
{
    for (const OString& text : {OString(), OString(static_cast<const char*>(nullptr)), OString(L""), OString('\0')}) {
        EXPECT_TRUE(text.IsEmpty());
        EXPECT_EQ(text.GetLength(), 0);
        EXPECT_STREQ(text.NarrowStr(), "");
        EXPECT_STREQ(text.WideStr(), L"");
    }
}

TEST(String, NarrowFormFollowsTheCodePage)
{
    OString text = L"\u00E9\u20AC";
    text.SetUtf8CodePage();
    // Five bytes but two characters: the length does not depend on the narrow form's encoding.
    EXPECT_STREQ(text.NarrowStr(), "\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(text.GetLength(), 2);
    text.SetCodePage(kWestern);
    EXPECT_STREQ(text.NarrowStr(), "\xE9\x80");
    EXPECT_EQ(text.GetLength(), 2);
    EXPECT_EQ(OString("\x93\xFA\x96\x7B", kShiftJis).GetLength(), 2);
}

TEST(String, DecodesUtf8Leniently)
{
    // Surrogates encoded separately and overlong forms are accepted: C1 81 gives 1 * 64 + 1, which
    // is A. C0 80 gives a nul and so ends the text, and a whole sequence beyond U+10FFFF becomes a
    // single U+FFFD.
    const std::pair<const char*, const wchar_t*> cases[] = {
        {"\xF0\x9F\x98\x80\x41", L"\xD83D\xDE00\x41"},
        {"\xED\xA0\xBD\xED\xB8\x80", L"\xD83D\xDE00"},
        {"\xC1\x81", L"A"},
        {"a\xC0\x80z", L"a"},
        {"\xF7\xBF\xBF\xBFz", L"\xFFFDz"},
        // A byte that begins no whole sequence is one character, and what follows it reads as it would alone.
        {"Caf\xE9 Bar", L"Caf\xFFFD Bar"},
        {"\xC3(\xBF\xF8!", L"\xFFFD(\xFFFD\xFFFD!"},
        {"\xF0\x9F\x98z\xE2\x82", L"\xFFFD\xFFFD\xFFFDz\xFFFD\xFFFD"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_STREQ(StringFromUtf8(bytes).WideStr(), text) << bytes;
}

TEST(String, EncodesSurrogatesOneByOne)
{
    // Each half of the pair becomes three bytes of its own instead of four for both; the decoder
    // above joins them again.
    EXPECT_STREQ(StringToUtf8(L"\xD83D\xDE00").NarrowStr(), "\xED\xA0\xBD\xED\xB8\x80");
}

TEST(String, AChangeReachesNeitherCopiesNorAStaleForm)
{
    const OString original = "abc";
    OString copy = original;
    EXPECT_EQ(copy.NarrowStr(), original.NarrowStr());  // the same pointer: nothing was copied
    EXPECT_STREQ(copy.WideStr(), L"abc");

    copy += "x";
    EXPECT_STREQ(copy.NarrowStr(), "abcx");
    // The narrow form has just been read, so a wide append must make it stale, or the next line
    // would still see "abcx".
    copy += L'y';
    EXPECT_STREQ(copy.NarrowStr(), "abcxy");
    EXPECT_STREQ(original.NarrowStr(), "abc");
    EXPECT_STREQ(original.WideStr(), L"abc");
}

TEST(String, CopiesAreConvertedSafelyOnSeveralThreads)
{
    constexpr int kThreads = 4;
    const std::wstring expected(200'000, L'x');
    for (int round = 0; round < 20; ++round) {
        // A new string in each round, so that its wide form has yet to be made when the readers
        // start.
        const OString shared = std::string(expected.size(), 'x');
        // The readers spin until all have started, so that they convert at once. std::latch is not used: this C++
        // runtime can miss its wake-up and leave the test hanging.
        std::atomic<int> starting = kThreads;
        // Declared last and so destroyed first: the threads are joined while the counter they
        // refer to still exists.
        std::vector<std::jthread> readers;
        for (int i = 0; i < kThreads; ++i) {
            readers.emplace_back([&, copy = shared] {
                for (--starting; starting > 0;)
                    std::this_thread::yield();
                EXPECT_TRUE(copy.WideView() == expected);
            });
        }
    }
}

TEST(String, RawTextKeepsTheCodePageAndEndsAtANul)
{
    OString text("", kUtf8CodePage);
    text = "\xC3\xA9";
    EXPECT_STREQ(text.WideStr(), L"\u00E9");
    // The given length is an upper bound; the nul at index 2 ends the text before it.
    EXPECT_EQ(text.Assign("ab\0cd", 5).GetLength(), 2);
    EXPECT_EQ(text.Assign(L"abcd", 3), "abc");

    // Empty also gives up the UTF-8 code page, unlike the plain assignments above.
    EXPECT_EQ((text.Empty() += "plain").GetCodePage(), kAnsiCodePage);
}

TEST(String, AppendingKeepsTheCodePageUnlessTheStringWasEmpty)
{
    OString empty("", kUtf8CodePage);
    // An empty string has no text to protect, so it takes over the code page of what is appended.
    EXPECT_EQ((empty += OString("abc")).GetCodePage(), kAnsiCodePage);

    OString utf8("x", kUtf8CodePage);
    // The raw bytes are read in the ANSI code page and converted, so E9 arrives as the UTF-8 bytes
    // C3 A9.
    utf8 += "ab\xE9";
    EXPECT_EQ(utf8.GetCodePage(), kUtf8CodePage);
    EXPECT_STREQ(utf8.NarrowStr(), "xab\xC3\xA9");

    // Code pages are told apart by number, even where 0 and 1252 name the same one.
    OString western("\xE9", kWestern);
    western.SetAnsiCodePage();
    EXPECT_EQ(western.GetCodePage(), kAnsiCodePage);
    EXPECT_TRUE(OString::NeedsWideForm(OString("a"), OString("a", kWestern)));
}

TEST(String, ALentBufferEndsWhereTheCallerEndedIt)
{
    OString text = L"former";
    const OString copy = text;
    // No call hands the buffer back; the length must be found from the nul that strcpy wrote. The
    // buffer must also be the string's own, since the copy shared its text until now.
    std::strcpy(text.GetNarrowBuffer(100), "ab");
    EXPECT_EQ(text.GetLength(), 2);
    EXPECT_EQ(text += "c", "abc");
    EXPECT_EQ(copy, "former");

    // Nothing is written here, and the former text must not show through.
    std::ignore = text.GetWideBuffer(10);
    EXPECT_TRUE(text.IsEmpty());
}

TEST(String, MayBeItsOwnArgument)
{
    OString text = "ab";
    EXPECT_EQ(text += text, "abab");
    // The argument must be read as it was before the edit: "a", then the whole "abab", then "bab".
    text.Insert(1, text);
    EXPECT_EQ(text, "aababbab");
    // The source points into the string's own buffer, which therefore must not be freed or
    // overwritten before it is read. The same goes for the arguments of FormatA below.
    text = text.NarrowStr() + 5;
    text.FormatA("%s-%s", text.NarrowStr(), text.NarrowStr());
    EXPECT_EQ(text, "bab-bab");
    EXPECT_EQ(text.Replace(text, "x"), 1);
    EXPECT_EQ(text, "x");
}

TEST(String, AnAsciiByteDoesNotNarrowWideText)
{
    // The ANSI code page may lack this character, so narrowing the text to append a byte could
    // lose it. The nul adds nothing.
    EXPECT_STREQ((OString(L"\u4E2D") + ' ' + '\0').WideStr(), L"\u4E2D ");
}

TEST(String, DoubleByteTextIsBuiltByteByByteEvenWhenReadInBetween)
{
    OString text("", kShiftJis);
    // 93 and 96 are lead bytes. Reading the length after one of them converts half a character,
    // yet the byte itself must be kept for its second half to join.
    for (const char byte : {'\x93', '\xFA', '\x96', '\x7B'}) {
        text += byte;
        std::ignore = text.GetLength();
    }
    EXPECT_STREQ(text.WideStr(), L"\u65E5\u672C");
}

TEST(String, ComparesNarrowTextSignedAndWideTextUnsigned)
{
    EXPECT_EQ(OString("B").Compare("a"), -1);
    // As a signed char E9 is -23, which is less than the nul that ends "a"; in wide text it is 233
    // and greater.
    EXPECT_EQ(OString("a\xE9").Compare("a"), -1);
    EXPECT_EQ(OString(L"a\u00E9").Compare("a"), 1);
    EXPECT_EQ(OString("\xC3\xA9", kUtf8CodePage), OString("\xE9", kWestern));

    EXPECT_EQ(OString("abc").CompareNoCase(L"ABC"), 0);
    // Letters are folded to upper case: _ is 5F and lies above Z, 5A, but would lie below z, 7A.
    EXPECT_EQ(OString("_").CompareNoCase("z"), 1);
    // Only ASCII letters are folded here, whereas MakeUpper and MakeLower also map accented ones.
    EXPECT_NE(OString(L"\u00E9").CompareNoCase(L"\u00C9"), 0);
}

TEST(String, SearchesAndCutsAlikeInBothForms)
{
    for (const OString& text : {OString("hello"), OString(L"hello"), OString("hello", kUtf8CodePage)}) {
        EXPECT_EQ(text.Find('l', -3), 2);
        EXPECT_EQ(text.Find("lo"), 3);
        // An empty text is found at any start before the end, but not at the end itself.
        EXPECT_EQ(text.Find("", 4), 4);
        EXPECT_EQ(text.Find("", 5), kNotFound);
        EXPECT_EQ(text.ReverseFind('l'), 3);
        // The closing nul can be found too, at the index equal to the length.
        EXPECT_EQ(text.ReverseFind('\0'), 5);
        EXPECT_EQ(text.FindOneOf("ol"), 2);
        EXPECT_EQ(text.ReverseFindOneOf("he"), 1);
        EXPECT_EQ(text.FindOneOf(""), kNotFound);

        EXPECT_EQ(text.Mid(1, 3), "ell");
        // Start plus count would overflow an int, so the count has to be limited by what remains.
        EXPECT_EQ(text.Mid(1, INT_MAX), "ello");
        EXPECT_EQ(text.Mid(9, 2).GetCodePage(), text.GetCodePage());
        EXPECT_EQ(text.Left(-1), "");
        EXPECT_EQ(text.Right(2), "lo");
        EXPECT_EQ(text.Right(-1), "");
    }
}

TEST(String, FindsHighBytesInWideText)
{
    const OString text = L"\u20ACa\u20AC";
    // The byte stands for the euro sign in the ANSI code page and must be converted before the
    // search; merely widened, it would be U+0080 and match nothing.
    EXPECT_EQ(text.Find('\x80', 1), 2);
    EXPECT_EQ(text.ReverseFind('\x80'), 2);
}

TEST(String, EditsClampTheirIndices)
{
    OString text = "abc";
    // An index past the end means the end and a negative one the start; a negative count deletes
    // nothing.
    EXPECT_EQ(text.Insert(100, "ef"), 5);
    EXPECT_EQ(text.Insert(-1, L"\u4E2D"), 6);
    EXPECT_EQ(text.Delete(2, -1), 6);
    EXPECT_EQ(text.Delete(2, INT_MAX), 2);
    EXPECT_EQ(text, L"\u4E2Da");
    text.Truncate(-1);
    EXPECT_TRUE(text.IsEmpty());
}

TEST(String, ReplacesWithoutSearchingWhatItInserted)
{
    // Replacing a text by itself counts as no replacement, and an empty search text matches
    // nowhere. A wide replacement must survive in a text that began narrow.
    const struct {
        OString Text, Old, New, Result;
        int Count;
    } cases[] = {
        {"aXa", "a", "aa", "aaXaa", 2}, {"abab", "ab", "cd", "cdcd", 2}, {"x", "x", "x", "x", 0},
        {"x", "", "y", "x", 0},         {"a-b-", "-", "", "ab", 2},      {"<%1>", "%1", L"\u4E2D", L"<\u4E2D>", 1},
    };
    for (auto [text, from, to, result, count] : cases) {
        EXPECT_EQ(text.Replace(from, to), count);
        EXPECT_EQ(text, result);
    }
}

TEST(String, TrimsAndMapsCase)
{
    EXPECT_EQ(OString(" \t a b \r\n").Trim(), "a b");
    EXPECT_EQ(OString(L" \t").Trim(), "");
    // An empty set of characters trims nothing, not even blanks.
    EXPECT_EQ(OString("::a::").TrimLeft(':').TrimRight(""), "a::");
    EXPECT_EQ(OString(L"a\u00E9").MakeUpper(), L"A\u00C9");
    EXPECT_EQ(OString("A\xC9").MakeLower(), L"a\u00E9");
}

TEST(String, WildcardsMustCoverTheWholeText)
{
    const OString name = "report.csv";
    // In the last pattern the second star takes "t.c", the question mark takes s, and the closing
    // stars take nothing.
    for (const char* pattern : {"*.csv", "report.???", "*", "r*r*?v**"})
        EXPECT_TRUE(name.MatchesWildcard(pattern)) << pattern;
    for (const char* pattern : {"*.CSV", "", "report", "report.csv?", "*r"})
        EXPECT_FALSE(name.MatchesWildcard(pattern)) << pattern;
    EXPECT_FALSE(OString().MatchesWildcard("?"));
    // A matcher that retries every star at every position would practically never finish on this
    // text.
    EXPECT_FALSE(OString(std::string(2000, 'a')).MatchesWildcard("*a*a*a*a*a*a*a*a*a*a*b"));
}

TEST(String, WritesAndReadsNumbers)
{
    // The minimum counts digits without the sign. INT_MIN below has no positive counterpart in an
    // int, so it cannot simply be negated.
    EXPECT_EQ(OString::FromNumber(-5, 3), "-005");
    EXPECT_EQ(OString::FromNumber(INT_MIN, 2), "-2147483648");
    EXPECT_EQ(OString::FromHex(Bytes{0x01, 0xFF}), "01FF");
    EXPECT_EQ(OString::FromHex32(0x1A2B3C4D), "1A2B3C4D");
    EXPECT_EQ(OString(L" 42abc").ToInt(), 42);
    EXPECT_EQ(OString("-99999999999").ToInt(), INT_MIN);

    OString text;
    EXPECT_EQ(text.FormatW(L"%s %04X", L"\u4E2D", 0xAB), 6);
    EXPECT_EQ(text, L"\u4E2D 00AB");
}

TEST(String, NumbersCopiesOfAName)
{
    // A first copy gets 2, with no second space after "Copy " and none before a bare number.
    // Leading zeros are not kept, and the number may exceed 32 bits.
    const std::pair<OString, OString> cases[] = {
        {"Copy", "Copy 2"},
        {"Copy ", "Copy 2"},
        {"", "2"},
        {"Label 9", "Label 10"},
        {"A0099", "A100"},
        {"A00", "A1"},
        {"A4006381333931", "A4006381333932"},
        {L"\u4E2D", L"\u4E2D 2"},
        {L"\u4E2D 19", L"\u4E2D 20"},
    };
    for (auto [name, next] : cases)
        EXPECT_EQ(name.IncrementNumberSuffix(true), next);
    // The argument decides whether a space goes before a newly added number.
    EXPECT_EQ(OString("Copy").IncrementNumberSuffix(false), "Copy2");
}

}  // namespace
