// The data fonts in the registry, in settings documents and in "SBF1" files.
#include "fonts/datafonts/data_font_list.h"

#include "data_font_records.h"
#include "font_fixture.h"
#include "fonts/datafonts/barcode_font.h"
#include "fonts/datafonts/rfid_font.h"
#include "fonts/datafonts/utility_font.h"
#include "foundation/crc32.h"
#include "support/deny_writes.h"
#include "support/registry_faults.h"

#include <algorithm>
#include <optional>

namespace {

// The word at offset 34 depends on the resolution: an import from 300 to 203 dpi turns its 5 into
// 3, as 5 * 203 / 300 is 3.38.
const BlockWords kCode39 = {{0, kBarCodeBlockSize}, {28, 20}, {34, 5}, {50, 1}, {52, 1}, {72, 1}, {74, 1}};
const BlockWords kUnsupported = {{0, kBarCodeBlockSize}, {32, 200}};
const BlockWords kEmptyRfid = {{0, kRfidBlockSize}};

std::string TextRecord(const std::string& type, const std::string& name, const std::string& data)
{
    return Lines({"<font type='" + type + "'>", "Name=" + name, "Data=" + Packed(data), "</font>", ""});
}

class DataFonts : public FontFixture {
protected:
    // The list owns the font and drops one of the same name. The returned pointer serves to edit
    // or remove the font while the list holds it.
    template <typename Font>
    DataFont* Add(const OString& name)
    {
        auto font = std::make_unique<Font>();
        font->SetNameQuoted(name);
        return list.AddOrReplace(std::move(font));
    }

    Names FontNames() const
    {
        Names names;
        for (const DataFont& font : list)
            names.emplace_back(font.GetName().WideView());
        return names;
    }

    RegistryKey Key() { return DataKey(L"Data Fonts"); }

    DataFontList list;
};

// Names are compared without regard to case, and the replacing font takes the place of the old
// one, so "CODE39" stays ahead of "Other".
TEST_F(DataFonts, HaveUniqueNamesAndAreCopiedDeeply)
{
    Add<DataFont_BarCode>("Code39");
    const DataFont* utility = Add<DataFont_Utility>("Other");
    Add<DataFont_RFID>("CODE39");
    EXPECT_EQ(FontNames(), (Names{L"CODE39", L"Other"}));

    // The checksum runs over each font's name as stored text and then its record. The utility font
    // adds its name only.
    const uint32_t checksum =
        Crc32(TextBytes(Text(L"CODE39").Data + RecordOf(kRfidKind, kEmptyRfid, "CODE39") + Text(L"Other").Data), 7);
    // The copy is taken before a font is removed and another edited. Assigning it back must
    // restore both, which fails if the lists share their fonts.
    const DataFontList copy = list;
    list.Remove(utility);
    EXPECT_EQ(FontNames(), Names{L"CODE39"});
    list[0].Resolution = 600;
    list = copy;
    EXPECT_EQ(list.ComputeChecksum(7), checksum);
}

TEST_F(DataFonts, AreStoredUnderTheirIndex)
{
    (Key() / L"0007").SetText(L"Name", L"Stale");
    Add<DataFont_BarCode>("Bars");
    Add<DataFont_Utility>("Unstored");
    Add<DataFont_RFID>("Tag");
    ASSERT_TRUE(list.SaveToRegistry(Model()));

    // The utility font is not stored but still uses up index 1, so the keys have a gap. The stale
    // key 0007 is deleted.
    EXPECT_EQ(Key().Subkeys(), (Names{L"0000", L"0002"}));
    EXPECT_EQ(
        ValuesOf(Key() / L"0000"),
        (StoredValues{{L"Name", Text(L"Bars")}, {L"Data", Binary(RecordOf(kLinearBarCodeKind, kCode39, "Bars"))}}));
    EXPECT_EQ((Key() / L"0002").Binary(L"Data"), RecordOf(kRfidKind, kEmptyRfid, "Tag"));

    Add<DataFont_BarCode>("More");  // a list as it is stored is not written again
    const auto refusal = RefuseRegistryWrites();
    EXPECT_FALSE(list.SaveToRegistry(Model()));
}

TEST_F(DataFonts, LoadKeepsUnsupportedFontsAndSkipsDamagedOnes)
{
    const std::pair<std::wstring, std::string> stored[] = {
        {L"\"Old 128\"", RecordOf(kLinearBarCodeKind, With({{32, 3}, {56, 4}}, kCode39))},
        {L"Cut", RecordOf(kLinearBarCodeKind, kCode39).substr(0, kHeaderSize - 1)},
        {L"Utility", RecordOf(kUtilityKind, kCode39)},
        {L"Unsupported", RecordOf(kLinearBarCodeKind, kUnsupported)},
        {L"Tag", RecordOf(kRfidKind, {{0, kRfidBlockSize}, {12, 1}})},
    };
    for (const auto& each : stored) {
        // The element's distance from the start of the array, 0 to 4, gives the last digit of its
        // key. A single digit is assumed, so ten or more rows would need other padding.
        const RegistryKey key = Key() / (L"000" + std::to_wstring(&each - stored));
        key.SetText(L"Name", each.first);
        key.SetBinary(L"Data", each.second);
    }
    Add<DataFont_RFID>("Earlier");
    // Loading replaces what the list held, so "Earlier" goes. "Cut" is one byte shorter than a
    // header and is skipped, as is the record of the utility kind. An unsupported font stays,
    // whereas an import drops it.
    EXPECT_TRUE(list.LoadFromRegistry(Model()));

    ASSERT_EQ(FontNames(), (Names{L"Old 128", L"Unsupported", L"Tag"}));
    // Loading does not fit fonts to the model as an import does: the resolution stays at 300, and
    // the RFID word at offset 12 stays 1. The bar code's word at offset 56 does change, from 4 to
    // 231.
    EXPECT_EQ(list[0].Resolution, 300u);
    EXPECT_EQ(WordsOf(list[0])[56], 231);
    EXPECT_EQ(WordsOf(list[2])[12], 1);
}

TEST_F(DataFonts, AreExportedByClass)
{
    Add<DataFont_RFID>("Tag");
    Add<DataFont_BarCode>("Bars");
    EXPECT_EQ(Exported(list, &DataFontList::WriteBarCodeFonts, 1),
              TextRecord("Bar Code", "Bars", RecordOf(kLinearBarCodeKind, kCode39, "Bars")));
    EXPECT_EQ(Exported(list, &DataFontList::WriteRfidFonts, 1),
              TextRecord("RFID", "Tag", RecordOf(kRfidKind, kEmptyRfid, "Tag")));
}

TEST_F(DataFonts, ImportRescalesBarCodesAndDropsWhatTheModelCannotPrint)
{
    // The Name line wins over the name inside the record. "Wrong kind" is cut to 72 + 96 = 168
    // bytes, a bar code's size, so that only its kind can rule it out. "Wrong size" is one byte
    // too long: its data is ignored, and the font is kept with default values.
    const std::string document =
        TextRecord("Bar Code", "Bars", RecordOf(kLinearBarCodeKind, kCode39, "Other name")) +
        TextRecord("Bar Code", "Unsupported", RecordOf(kLinearBarCodeKind, kUnsupported)) +
        TextRecord("Bar Code", "Wrong kind",
                   RecordOf(kRfidKind, kEmptyRfid).substr(0, kHeaderSize + kBarCodeBlockSize)) +
        TextRecord("Bar Code", "Wrong size", RecordOf(kLinearBarCodeKind, kUnsupported) + "x") +
        TextRecord("Bar Code", "BARS", RecordOf(kLinearBarCodeKind, With({{46, 2}}, kCode39)));
    // The count is of records taken, not of fonts held: "BARS" counts although it replaces "Bars",
    // which makes three records and two fonts.
    EXPECT_EQ(list.ReadBarCodeFonts(FileOf(document), Model()), 3);

    ASSERT_EQ(FontNames(), (Names{L"BARS", L"Wrong size"}));
    EXPECT_EQ(list[0].Resolution, 203u);
    EXPECT_EQ(WordsOf(list[0]), With({{34, 3}, {46, 2}}, kCode39));
    EXPECT_EQ(WordsOf(list[1]), With({{34, 3}}, kCode39));
}

TEST_F(DataFonts, ImportContinuesAnUnclosedRecord)
{
    // The second opening tag does not start a new record, so the name read before it is kept. A
    // record without data still gives a font.
    list.ReadBarCodeFonts(FileOf(Lines({"<font type='Bar Code'>", "Name=A", "<font type='Bar Code'>", "</font>"})),
                          Model());
    EXPECT_EQ(FontNames(), Names{L"A"});
}

TEST_F(DataFonts, ImportFitsRfidFontsToTheModel)
{
    // "Wrong kind" is padded to the 72 + 156 = 228 bytes of an RFID record, which leaves the kind
    // as the only reason to drop it.
    const std::string document =
        TextRecord("RFID", "Old", RecordOf(kRfidKind, {{0, kRfidBlockSize}, {12, 1}, {20, 9}, {22, 512}})) +
        TextRecord("RFID", "Unsupported", RecordOf(kRfidKind, {{0, kRfidBlockSize}, {12, 0x20}})) +
        TextRecord("RFID", "Wrong kind",
                   Padded(RecordOf(kLinearBarCodeKind, {{0, kRfidBlockSize}, {12, 1}}), kHeaderSize + kRfidBlockSize));
    EXPECT_EQ(list.ReadRfidFonts(FileOf(document), Model()), 1);

    ASSERT_EQ(FontNames(), Names{L"Old"});
    EXPECT_EQ(list[0].Resolution, 300u);
    // The words at offsets 12 and 22 are converted, 1 to 4096 and 512 to 4, and the 9 at offset 20
    // is cleared. The resolution stays as it was, unlike a bar code's.
    EXPECT_EQ(WordsOf(list[0]), (BlockWords{{0, kRfidBlockSize}, {12, 4096}, {22, 4}}));
}

TEST_F(DataFonts, ReadWholeBarCodeRecordsFromABinaryFile)
{
    // A name of 32 characters fills its field and leaves no room for a closing zero, so reading
    // has to stop at the field's end.
    const std::string fullName(32, 'x');
    const std::string records =
        RecordOf(kLinearBarCodeKind, kCode39, fullName) + RecordOf(kLinearBarCodeKind, kUnsupported, "Unsupported") +
        RecordOf(kRfidKind, kEmptyRfid, "Tag").substr(0, 168) + RecordOf(kLinearBarCodeKind, kCode39, "\"Bars\"") +
        RecordOf(kLinearBarCodeKind, kCode39, "Cut").substr(0, 167);
    const auto read = [&](const std::string& header) {
        return list.ReadBarCodeFontFile(FileOf(header + records), Model());
    };

    EXPECT_EQ(read("SBF2" + Longs({168})), 0);
    // The number after the signature is the size of one record. 71 is less than a header, and 840
    // is one more than the 4 * 168 + 167 = 839 bytes that follow.
    for (const int64_t size : {0LL, 71LL, 840LL, 0xFFFFFFFFLL})
        EXPECT_EQ(read("SBF1" + Longs({size})), 0) << size;

    // Two of the five records are taken: the unsupported one, the RFID one and the last, which
    // lacks a byte, are passed over without ending the read.
    EXPECT_EQ(read("SBF1" + Longs({168})), 2);
    ASSERT_EQ(FontNames(), (Names{std::wstring(32, L'x'), L"Bars"}));
    EXPECT_EQ(WordsOf(list[1]), With({{34, 3}}, kCode39));
}

// Whichever write the registry refuses first, every font that was stored comes back: as it was, or as it is now.
TEST_F(DataFonts, KeepEveryStoredFontWhereverASaveIsRefused)
{
    const auto recordOf = [](const DataFontList& fonts, const char* name) -> std::optional<Bytes> {
        const auto font = std::ranges::find_if(fonts, [name](const DataFont& held) { return held.GetName() == name; });
        return font == fonts.end() ? std::nullopt : std::optional(font->GetRecord());
    };
    ForEachChangePoint(100, [&](int allowed) {
        SCOPED_TRACE("writes refused after " + std::to_string(allowed));
        // Each round builds the stored state anew, because the round before may have left the key
        // half saved.
        Key().Delete();
        list.Clear();
        Add<DataFont_BarCode>("Bars");
        Add<DataFont_RFID>("Tag");
        Add<DataFont_BarCode>("More Bars")->Resolution = 300;
        EXPECT_TRUE(list.SaveToRegistry(Model()));
        list.LoadFromRegistry(Model());
        const DataFontList stored = list;
        // Each font after the first moves to the key before its own, and one more comes after them.
        list.Remove(&list[0]);
        Add<DataFont_BarCode>("New");

        // The refusal lasts to the end of the round. The load below only reads, so it still shows
        // what the stopped save left behind.
        const auto refusal = RefuseWritesAfter(allowed);
        const bool saved = list.SaveToRegistry(Model());
        DataFontList loaded;
        loaded.LoadFromRegistry(Model());
        // "Bars" is not checked, as the list has dropped it; it may or may not still be stored
        // when the save was refused.
        for (const char* name : {"Tag", "More Bars"}) {
            EXPECT_TRUE(recordOf(loaded, name)) << name;
            EXPECT_EQ(recordOf(loaded, name), recordOf(stored, name)) << name;
        }
        // A leftover key is ruled out only after a complete save.
        if (saved) {
            EXPECT_EQ(Key().Subkeys(), (Names{L"0000", L"0001", L"0002"}));
        }
        // The result says whether this many writes were still too few for the save.
        return !saved;
    });
}

}  // namespace
