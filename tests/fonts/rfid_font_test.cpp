// The block of an RFID font, and how it is fitted to a model.
#include "fonts/datafonts/rfid_font.h"

#include "data_font_records.h"
#include "font_fixture.h"
#include "fonts/datafonts/rfid_variant_list.h"

namespace {

DataFont_RFID FontOf(const BlockWords& words)
{
    // The words are given by their byte offset in the block. The size at offset 0 is filled in
    // here, so callers list only what matters to them. A failed read is reported with EXPECT,
    // since ASSERT cannot be used in a function that returns a value.
    DataFont_RFID font;
    EXPECT_TRUE(font.ReadRecord(TextBytes(RecordOf(kRfidKind, With(words, {{0, kRfidBlockSize}})))));
    return font;
}

class RfidFitting : public FontFixture {
protected:
    // The model has these tag types and no others.
    RfidTagTypeCaps& Offer(RfidEntry entry, uint32_t tagTypes)
    {
        // Each call first drops what an earlier one offered. The offered types also become the
        // model's default, to which a font with an unsupported type can fall back. The caller may
        // set more fields through the returned reference.
        RfidCapabilities().entries = {};
        RfidCapabilities().defaultTagType = tagTypes;
        return RfidCapabilities().entries[static_cast<size_t>(entry)] = {.present = 1, .tagTypes = tagTypes};
    }

    DataFont_RFID Fitted(const BlockWords& words)
    {
        DataFont_RFID font = FontOf(words);
        font.FitToModel(Model());
        return font;
    }
};

TEST(RfidFont, WritesItsBlockByteForByte)
{
    DataFont_RFID font;
    font.SetWriteProtected(true);
    font.SetStartBlock(9);
    font.SetSegment(1024);
    font.SetVariantCode(513);
    font.SetVariantName("AB");
    // Offsets are in bytes and words are little-endian: the name "AB" starts at 28 and reads as
    // 0x4241, with 'A' in the low byte.
    EXPECT_EQ(
        AsText(font.GetRecord()),
        RecordOf(kRfidKind, {{0, kRfidBlockSize}, {16, 2}, {18, 1}, {20, 9}, {22, 1024}, {24, 513}, {28, 0x4241}}));
}

TEST(RfidFont, SetsItsModeOnlyWhenTheVariantChangesToAKnownOne)
{
    DataFont_RFID font;
    // The rows depend on their order, because the font keeps its code from one to the next while
    // the mode is put back to 3. The first 0 is the code it already has and changes nothing; the
    // last 0 follows 65535, is a change, and sets 2.
    for (const auto& [code, mode] : {std::pair{0, 3}, {300, 3}, {776, 2}, {770, 3}, {65535, 1}, {0, 2}}) {
        font.SetModeWord(3);
        font.SetVariantCode(code);
        EXPECT_EQ(font.GetModeWord(), mode) << code;
    }
}

TEST(RfidFont, KeepsItsVariantNameTerminated)
{
    DataFont_RFID font;
    font.SetVariantName(std::string(200, 'x'));
    EXPECT_EQ(font.GetVariantName(), std::string(127, 'x'));
    // The record is cut where the name begins and 128 letters are put there, which fills the field
    // and leaves no terminator. Reading must give up the last letter for one.
    ASSERT_TRUE(
        font.ReadRecord(TextBytes(RecordOf(kRfidKind, {{0, kRfidBlockSize}}).substr(0, 100) + std::string(128, 'y'))));
    EXPECT_EQ(font.GetVariantName(), std::string(127, 'y'));
}

TEST(RfidFont, TakesTheLastNameListedForItsVariant)
{
    // A header of 12 bytes with the entry count in its fifth word, then entries of 12 bytes: code,
    // offset of the list name, offset of the name. Three entries end at 48, where "List" starts;
    // "Name" follows at 53 and the reply ends at 58. The offsets 999 lie beyond it.
    const std::string list = Words({0, 0, 0, 0, 3, 0}) + Words({257, 48, 48, 0, 0, 0}) + Words({257, 48, 53, 0, 0, 0}) +
                             Words({258, 999, 999, 0, 0, 0}) + Padded("List", 5) + Padded("Name", 5);
    DataFont_RFID font = FontOf({{24, 257}});
    EXPECT_FALSE(font.LookUpVariantName(TextBytes(list)));
    EXPECT_EQ(font.GetVariantName(), "Name");
    EXPECT_EQ(ParseRfidVariantList(TextBytes(list)).at(1).ListName, "List");

    font.SetVariantCode(258);
    // 47 bytes cut the third entry one byte short. The result is true here, and the font keeps the
    // name it had, even though its code has changed.
    EXPECT_TRUE(font.LookUpVariantName(TextBytes(list).first(47)));
    EXPECT_EQ(font.GetVariantName(), "Name");
    EXPECT_TRUE(font.LookUpVariantName(TextBytes(list)));
    EXPECT_EQ(font.GetVariantName(), "Name");

    font.SetVariantCode(257);
    // 55 bytes end after "Na", before any terminator. The earlier entry for 257 still has a
    // readable "List", but it is not used instead.
    EXPECT_TRUE(font.LookUpVariantName(TextBytes(list).first(55)));
    EXPECT_EQ(font.GetVariantName(), "Name");
}

// Every entry may point at one text: a name longer than any name is none, and all of them together cost a few replies.
TEST(RfidFont, ReadsNoMoreOfTheVariantListThanAFewTimesItsReply)
{
    constexpr int kEntries = 2000;
    constexpr int kTextOffset = 12 + 12 * kEntries;
    std::string entries;
    // Both offsets of every entry lead to the same text. Copied out in full, 255 letters would
    // come to 2000 * 2 * 255 = 1020000 characters, while the limit checked below is four times the
    // reply of 24268 bytes, or 97072.
    for (int entry = 0; entry < kEntries; ++entry)
        entries += Words({entry, kTextOffset, kTextOffset, 0, 0, 0});
    const std::string head = Words({0, 0, 0, 0, kEntries, 0});

    for (const size_t length : {size_t{255}, size_t{256}}) {
        const std::string reply = head + entries + std::string(length, 'n') + '\0';
        const std::vector<RfidVariant> variants = ParseRfidVariantList(TextBytes(reply));
        size_t characters = 0;
        for (const RfidVariant& variant : variants)
            characters += variant.ListName.GetLength() + (variant.Name ? variant.Name->GetLength() : 0);
        EXPECT_LE(characters, 4 * reply.size()) << length;
        EXPECT_EQ(variants.empty(), length > 255) << length;
        if (!variants.empty()) {
            EXPECT_EQ(variants.front().ListName, std::string(length, 'n'));
        }
    }
}

TEST_F(RfidFitting, ANewTagTypeBringsItsDefaults)
{
    // Only type 8 is offered, so its start block 7 comes from the model. The other rows show the
    // defaults that hold without an entry.
    Offer(RfidEntry::Iso15693, 0x8).defaultStartBlock = 7;
    const struct {
        uint32_t Requested, Stored;
        int Mode, Segment, StartBlock;
    } cases[] = {
        {8, 8, 0, 4, 7},
        {32, 32, 0, 1, 0},
        {64, 64, 0, 1, 3},
        {1024, 1024, 1, 4, 0},
        {0x10000, 0x10000, 1, 2, 0},
        {0x40000, 0x40000, 1, 256, 0},
        {0x200000, 0x200000, 0, 4, 0},
        {0x2000, 4096, 1, 4, 0},
        {3, 4096, 1, 4, 0},
    };
    for (const auto& each : cases) {
        // Starts with values that differ from the defaults. The expected block leaves out offsets
        // 18 and 28, so the write protection and the name must go too. Requests for 0x2000 and 3
        // end up as 4096.
        DataFont_RFID font = FontOf({{16, 3}, {18, 1}, {20, 9}, {24, 257}, {28, 'x'}});
        font.SetTagType(each.Requested, Model());
        const BlockWords expected = {{12, LOWORD(each.Stored)}, {14, HIWORD(each.Stored)}, {16, each.Mode},
                                     {20, each.StartBlock},     {22, each.Segment},        {24, 65535}};
        EXPECT_EQ(WordsOf(font), WordsOf(FontOf(expected))) << each.Requested;

        // Setting the type that the font already has is no change, so the variant survives.
        font.SetVariantCode(257);
        font.SetTagType(each.Stored, Model());
        EXPECT_EQ(font.GetVariantCode(), 257u);
    }
}

TEST_F(RfidFitting, ReplacesFormerAndMissingTagTypes)
{
    // In the first row the default is 0x1800, yet the stored 1 becomes 0x1000 alone: it is
    // translated, not replaced by the default. Where only 0x20000 is offered, the same 1 is
    // unsupported.
    const std::tuple<RfidEntry, uint32_t, int, bool, uint32_t> cases[] = {
        {RfidEntry::Epc, 0x1800, 1, true, 0x1000},
        {RfidEntry::Epc, 0x0800, 2, true, 0x0800},
        {RfidEntry::EpcGen2, 0x20000, 1, false, 0x20000},
        {RfidEntry::TagIt, 0x4, 0x1000, false, 0x4},
    };
    for (const auto& [entry, offered, stored, supported, fitted] : cases) {
        Offer(entry, offered);
        EXPECT_EQ(FontOf({{12, stored}}).IsSupportedByModel(Model()), supported) << offered;
        EXPECT_EQ(Fitted({{12, stored}}).GetTagType(), fitted);
    }
}

TEST_F(RfidFitting, ResetsAnUnknownVariantWhereTheTagTypeHasVariants)
{
    Offer(RfidEntry::Epc, 0x1000);
    EXPECT_EQ(Fitted({{12, 0x1000}, {24, 300}}).GetVariantCode(), 65535u);
    EXPECT_EQ(Fitted({{12, 0x1000}, {24, 320}}).GetVariantCode(), 320u);
    Offer(RfidEntry::TagIt, 0x4);
    // The same unknown code 300 that was reset above is left alone for this tag type.
    EXPECT_EQ(Fitted({{12, 0x4}, {24, 300}}).GetVariantCode(), 300u);
}

TEST_F(RfidFitting, KeepsTheStartBlockInRange)
{
    RfidTagTypeCaps& caps = Offer(RfidEntry::Iso18000, 0x400);
    // This overwrites the whole entry, so the presence and the tag type have to be given again.
    caps = {.present = 1, .defaultStartBlock = 5, .flags = 2, .tagTypes = 0x400, .blockMinimum = 2, .blockMaximum = 30};
    const auto fit = [this](int block, int segment) {
        return Fitted({{12, 0x400}, {20, block}, {22, segment}}).GetStartBlock();
    };
    EXPECT_EQ(fit(0, 1), 2);
    EXPECT_EQ(fit(99, 1), 30);
    // With segment 4 the upper limit is 12 instead of the model's 30.
    EXPECT_EQ(fit(99, 4), 12);
    // A maximum of 0 means no upper limit, not a limit of zero. With the flags cleared as well,
    // the requested block is ignored and the default 5 is used.
    caps.blockMaximum = 0;
    EXPECT_EQ(fit(99, 1), 99);
    caps.flags = 0;
    EXPECT_EQ(fit(99, 1), 5);
}

TEST_F(RfidFitting, ChoosesASegmentThatIsOffered)
{
    // The font asks for segment 0x1000 each time. For type 0x20000 it is kept if its bit is in the
    // mask, otherwise the model's default is taken; without a default, 0x0300 gives 0x100 and
    // 0x0200 gives 0. In the last three rows the mask does not decide: type 0x20 gets 1 with a
    // mask of 4.
    const std::tuple<uint32_t, uint16_t, uint16_t, int> cases[] = {
        {0x20000, 0x1100, 0x100, 0x1000},
        {0x20000, 0x0700, 0x400, 0x400},
        {0x20000, 0x0300, 0, 0x100},
        {0x20000, 0x0200, 0, 0},
        {0x10, 0x0007, 0, 4},
        {0x20, 0x0004, 0, 1},
        {0x4, 0x0001, 0, 4},
    };
    for (const auto& [tagType, segments, defaultSegment, expected] : cases) {
        RfidTagTypeCaps& caps = Offer(GetRfidEntry(tagType), tagType);
        caps.segments = segments;
        caps.defaultSegment = defaultSegment;
        // The tag type has 32 bits and is split over two words, so 0x20000 is 0 at offset 12 and 2
        // at offset 14.
        EXPECT_EQ(Fitted({{12, LOWORD(tagType)}, {14, HIWORD(tagType)}, {22, 0x1000}}).GetSegment(), expected);
    }
}

}  // namespace
