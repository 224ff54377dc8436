// Character sets and language codes.
#include "foundation/code_pages.h"

#include "platform/win32.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePages, AnsiCharacterSetsAgreeWithGdi)
{
    for (const uintptr_t codePage : {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258}) {
        CHARSETINFO info{};
        ASSERT_TRUE(TranslateCharsetInfo(reinterpret_cast<DWORD*>(codePage), &info, TCI_SRCCODEPAGE));
        EXPECT_EQ(CodePageToCharset(codePage), info.ciCharset);
        EXPECT_EQ(CharsetToCodePage(info.ciCharset), codePage);
    }
}

TEST(CodePages, EachTableKnowsOnlyItsOwnEntries)
{
    EXPECT_EQ(CharsetToCodePage(DEFAULT_CHARSET), 0u);
    EXPECT_EQ(CodePageToCharset(437), 255);
    EXPECT_EQ(OemCodePageToCharset(866), 204);
    EXPECT_EQ(CharsetFromName("jis"), 128);
    EXPECT_EQ(CharsetFromName("Mac-Roman"), 255);
}

TEST(Languages, DialectsShareALibraryAndEnglishIsTheFallback)
{
    const std::pair<const char*, const char*> cases[] = {{"DES", "deu"}, {"PTG", "ptg"}, {"PTB", "ptb"}, {"CHT", "cht"},
                                                         {"NON", "nor"}, {"XYZ", "enu"}, {"", "enu"}};
    for (const auto& [language, code] : cases)
        EXPECT_STREQ(LanguageCodeToWindowsAbbreviation(language), code);
}

}  // namespace
