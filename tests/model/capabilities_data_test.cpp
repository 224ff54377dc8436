#include "model_data_test.h"

#include "model/capability_table.h"

#include <climits>
#include <map>

namespace {

// The keys of a table, and the words that they change from those of a model without keys, by byte offset.
struct WordCase {
    std::string Keys;
    std::map<size_t, uint16_t> Changes;
};

class CapabilitiesRecord : public ModelDataTest {
protected:
    void ExpectWords(const std::string& group, const std::vector<WordCase>& cases)
    {
        InstallCases(group, cases);
        for (const auto& [keys, changes] : cases) {
            Words expected = EmptyRecord();
            for (const auto& [offset, word] : changes)
                expected[offset / 2] = word;
            EXPECT_EQ(WordsAt(OpenCase(keys)->LoadCapabilitiesData(), 0, 1010), expected) << keys;
        }
    }

private:
    static Words EmptyRecord()
    {
        Words words = {2020, 48, 52, 39};
        words.resize(19);
        words.insert(words.end(), {0x8011, 2, 36, 1924, 6, 4, 1996});
        words.resize(1010);
        for (const size_t font : {1924, 1960}) {
            words[font / 2] = 400;
            std::memcpy(&words[font / 2 + 2], "Abc ", 4);
        }
        return words;
    }
};

}  // namespace

TEST_F(CapabilitiesRecord, DrawingKeysSetLineBoxAndTransformWords)
{
    ExpectWords("Drawing",
                {
                    {"", {}},
                    {"Line=true\nLine.Pen=Color", {{10, 0x03}, {18, 1}}},
                    {"Line.Diagonal=true\nLine.Pen=white", {{10, 0x14}}},
                    {"Line.Diagonal.Pen=Color,White\nLine.Pen=Inverse", {{10, 0x60}}},
                    {"Line.Diagonal.Pen=Inverse", {{10, 0x80}}},
                    {"Box=true\nBox.Pen=Color\nBox.Shape=Ellipse\nBox.Shape.Filled=Circle", {{12, 0x10B}, {20, 1}}},
                    {"Box.Pen=White\nBox.Shape=Rounded\nBox.Shape.Filled=Ellipse", {{12, 0x250}}},
                    {"Box.Pen=Inverse\nBox.Shape=Circle\nBox.Shape.Filled=Rounded", {{12, 0x4A0}}},
                    {"BarCode.DrawUnsupported.1D=Lines,Graphics\nBarCode.DrawUnsupported.2D=lines",
                     {{14, 1}, {16, 1}, {22, 1}}},
                    {"BarCode.DrawUnsupported.1D=Graphics,Lines\nBarCode.DrawUnsupported.2D=Lines",
                     {{14, 1}, {16, 1}, {24, 1}}},
                    {"Transform.Inverse=true", {{38, 0xA011}}},
                    {"Transform.Mirror=true", {{38, 0xC011}}},
                });
}

TEST_F(CapabilitiesRecord, MethodKeysSetMethodAndSerializationWords)
{
    ExpectWords(
        "Method",
        {
            {"Serialization=true\nCache.Graphic=true\nSerialization.RolloverExpands=true", {{26, 0xA1}, {36, 1}}},
            {"StaticFields=true\nCache.Format=true\nSerialization.RollunderContracts=true", {{26, 0xC2}, {36, 2}}},
            {"VariableData=true\nStaticGraphics=true", {{26, 0x0C}}},
            {"StaticGraphics=true\nStaticGraphics.Restrictions=NoVariableGraphics", {{26, 0x10}}},
            {"TemplateExport=true\nStaticGraphics.Restrictions=NoVariableGraphics", {{26, 0x100}}},
            {"Serialization.Count.Limit=65538\nSerialization.Step.Limit=9", {{28, 2}, {30, 1}, {32, 9}}},
            {"Serialization.Copies=true", {{38, 0x8010}}},
        });
}

TEST_F(CapabilitiesRecord, FeatureKeysSetTheActionRecords)
{
    ExpectWords(
        "Features",
        {
            {"Action.None=Single\nAction.Cut=Batch,Single", {{2000, 0x12}}},
            {"Action.Pause=continuous\nAction.Pause.RestrictedMethods=Serialization", {{2004, 1}, {2006, 1}}},
            {"Action.CutPause=Batch\nAction.CutPause.RestrictedMethods=StaticPage,RTC", {{2008, 2}, {2010, 2}}},
            {"Action.Dispense=Interval\nAction.Dispense.RestrictedMethods=VariableData", {{2012, 4}, {2014, 4}}},
            {"Action.PartialCut=Immediate\nAction.PartialCut.RestrictedMethods=TemplateFile",
             {{2016, 8}, {2018, 0x100}}},
        });
}

TEST_F(CapabilitiesRecord, DefaultFontNamesArePrefixedAndCutBetweenCharacters)
{
    std::string kanji;
    for (int i = 0; i < 8; ++i)
        kanji += "\xE6\xBC\xA2";
    InstallModel({{"Font.d", "\xEF\xBB\xBF[A]\nDefaultFont.Text.Name=" + std::string(40, 'n') +
                                 "\nDefaultFont.Text.Size=65546\nDefaultFont.Text.Weight=700\n"
                                 "DefaultFont.BarCode.Name=JP" +
                                 kanji + kanji + "\nDefaultFont.BarCode.Size=8\n"}});
    const CapabilitiesData caps = Open()->LoadCapabilitiesData();

    EXPECT_EQ(WordsAt(caps, 1924, 2), (Words{700, 10}));
    EXPECT_EQ(TextAt(caps, 1928, 32), Padded("Abc " + std::string(27, 'n'), 32));
    EXPECT_EQ(WordsAt(caps, 1960, 2), (Words{400, 8}));
    EXPECT_EQ(TextAt(caps, 1964, 32), Padded("Abc JP" + kanji, 32));
}

TEST_F(CapabilitiesRecord, IndexOutsideATableGivesARecordOfZeros)
{
    Install(kLabel1);
    const auto data = Open();
    const CapabilitiesData& caps = data->LoadCapabilitiesData();
    const RFIDCapabilities& rfid = data->LoadRfidCapabilities();

    EXPECT_EQ(AsBytes(CapabilityTable::RecordAt(caps, 0)).data(), AsBytes(caps).data() + 52);
    EXPECT_EQ(AsBytes(CapabilityTable::RecordAt(caps, 38)).data(), AsBytes(caps).data() + 1876);
    EXPECT_EQ(AsBytes(CapabilityTable::RecordAt(rfid, 9)).data(), AsBytes(rfid).data() + 232);
    for (const int index : {-1, 39, INT_MIN, INT_MAX})
        EXPECT_EQ(WordsAt(CapabilityTable::RecordAt(caps, index), 0, 24), Words(24)) << index;
    EXPECT_EQ(WordsAt(CapabilityTable::RecordAt(rfid, 10), 0, 12), Words(12));
}
