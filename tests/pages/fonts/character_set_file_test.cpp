// The bytes of "PCP1" character-set files.
#include "pages/fonts/charsets/character_set_file.h"

#include "common/text.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Checks the bytes that CharacterSetFile writes and reads, against files put together by hand.
// Words and WordRun build the 16-bit parts in the machine's byte order, IdentityTable gives the
// table in which each code stands for itself, and Written turns a serialized file into text that
// can be compared with them.
std::string Words(std::initializer_list<uint16_t> words)
{
    return {reinterpret_cast<const char*>(words.begin()), words.size() * 2};
}

// With a step of 0 the same word is repeated count times.
std::string WordRun(int first, int count, int step = 1)
{
    std::string bytes;
    for (int index = 0; index < count; ++index)
        bytes += BytesOf<uint16_t>(first + index * step);
    return bytes;
}

CharacterTable IdentityTable()
{
    CharacterTable table;
    table.SetSize(256);
    std::iota(table.begin(), table.end(), 0);
    return table;
}

std::string Written(const CharacterSetFile& file)
{
    return std::string(AsText(file.Serialize()));
}

}  // namespace

TEST(CharacterSetFile, LeavesOutOnlyTheRunsThatItsFlagsImply)
{
    CharacterSetFile file{.CodePage = 1252, .Table = IdentityTable()};
    std::fill(file.Table.begin() + 128, file.Table.end(), 0xFFFD);
    // The header is 10 bytes, "PCP1" and three words, and its first word says so. Flags 7 imply
    // all three runs: 0 to 31, 32 to 127, and 0xFFFD from 128.
    EXPECT_EQ(Written(file), "PCP1" + Words({10, 1252, 7}));

    // Zeros are stored, as 0xFFFD but for entry 0.
    std::fill(file.Table.begin() + 128, file.Table.end(), 0);
    std::fill_n(file.Table.begin(), 32, 0);
    // Flag 2 leaves out 32 to 127 alone, so 32 + 128 = 160 words follow: entry 0 and 159 times
    // 0xFFFD.
    EXPECT_EQ(Written(file), "PCP1" + Words({10, 1252, 2, 0}) + WordRun(0xFFFD, 31 + 128, 0));
    EXPECT_EQ(CharacterSetFile::Parse(file.Serialize()).value().Table, file.Table);
}

TEST(CharacterSetFile, AppendsASelectionWithTheHighestBitFirst)
{
    const CharacterSetFile file{.Table = IdentityTable(), .Selection = CodeSelection().set(32).set(35).set(255)};
    // Code 32 is the top bit of byte 4 and 35 the fourth, 0x80 + 0x10 = 0x90; 255 is the lowest
    // bit of byte 31.
    const std::string bitmap = std::string(4, 0) + '\x90' + std::string(26, 0) + '\x01';
    EXPECT_EQ(Written(file), "PCP1" + Words({10, 0, 0x1003}) + WordRun(128, 128) + bitmap);
    EXPECT_EQ(CharacterSetFile::Parse(file.Serialize()).value().Selection, file.Selection);
}

TEST(CharacterSetFile, ReadsEntriesFromWhereTheHeaderEnds)
{
    // A header of 8 bytes has no flags, so all 256 entries follow; one of 16 has three extra words
    // to skip.
    for (const std::string& rest :
         {Words({8, 850}) + WordRun(0, 256), Words({16, 850, 3, 9, 9, 9}) + WordRun(128, 128)}) {
        const CharacterSetFile file = CharacterSetFile::Parse(TextBytes("PCP1" + rest)).value();
        EXPECT_EQ(file.CodePage, 850);
        EXPECT_EQ(file.Table, IdentityTable());
        EXPECT_FALSE(file.Selection);
    }

    const CharacterTable ascii = CharacterSetFile::Parse(TextBytes("PCP1" + Words({10, 0, 7}))).value().Table;
    EXPECT_EQ(ascii[127], 127);
    // The implied 0xFFFD is read as 0.
    EXPECT_EQ(ascii[128], 0);
}

TEST(CharacterSetFile, RefusesOtherFilesAndShortOnes)
{
    const std::string whole = "PCP1" + Words({10, 0, 0x1003}) + WordRun(128, 128) + std::string(32, 0);
    // Any cut must be refused, even one inside the closing bitmap.
    for (size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(CharacterSetFile::Parse(TextBytes(whole).first(size))) << size;
    EXPECT_FALSE(CharacterSetFile::Parse(TextBytes("PCP2" + whole.substr(4))));
    // The header claims 500 bytes, more than the file has.
    EXPECT_FALSE(CharacterSetFile::Parse(TextBytes("PCP1" + Words({500, 0, 7}))));
    EXPECT_FALSE(CharacterSetFile::Load("C:\\no such file.scs"));
}
