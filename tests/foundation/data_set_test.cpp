// The rules of property texts. Reading them from real archives is tested with the archives.
#include "foundation/data_set.h"

#include <gtest/gtest.h>

namespace {

class DataSet : public testing::Test, private PropertyTextSource {
protected:
    // Makes the text the file "F" and selects its section "M".
    void Load(std::string_view text)
    {
        m_lines = SplitTextLines(TextBytes(text));
        data.SetArchive(this);
        data.SplitKey("F:M");
    }

    ODataSet data;

private:
    const OStringArray* FindLines(const OString& entryName) override { return entryName == "F.d" ? &m_lines : nullptr; }

    OStringArray m_lines;
};

TEST_F(DataSet, DefaultsAndTheSectionAreReadInFileOrder)
{
    Load("[.default]\nL=a\nx=0\ny=0\n[M]\nL += b\nx=1\ny=1\n[N]\nL=z\n[.default]\nOn=YES\ny=2\n");
    EXPECT_EQ(data.GetList("L"), (OStringArray{"a", "b"}));
    EXPECT_TRUE(data.GetBool("On", false));
    EXPECT_EQ(data.GetInt("x", -1), 1);
    EXPECT_EQ(data.GetInt("y", -1), 2);

    data.SplitKey("N");
    EXPECT_EQ(data.GetRawValue("L"), "z");
}

TEST_F(DataSet, LinesAreClassifiedByTheirExactForm)
{
    Load("early=1\n[M]\n!comment=1\n !key = a=b \nsum=1+=2\nnoise\n[M] \nblank=1\n[m]\nlower=1");
    EXPECT_EQ(data.GetSection().GetCount(), 2);
    EXPECT_EQ(data.GetRawValue("!key"), "a=b");
    EXPECT_EQ(data.GetRawValue("sum=1"), "2");
}

TEST_F(DataSet, UnusableValuesGiveTheDefault)
{
    Load("[M]\nempty=\ntwo=2\noff=oFF\nlist=Red, Blue");
    EXPECT_FALSE(data.HasValue("empty"));
    EXPECT_EQ(data.GetInt("empty", 7), 7);
    EXPECT_FALSE(data.GetBool("two", false));
    EXPECT_FALSE(data.GetBool("off", true));
    EXPECT_TRUE(data.ListContains("list", "RED"));
    EXPECT_FALSE(data.ListContains("list", "Blue"));

    data.SplitKey("Missing:M");
    EXPECT_EQ(data.GetRawValue("two", "default"), "default");
    EXPECT_EQ(ODataSet().GetInt("two", 7), 7);
}

TEST_F(DataSet, ReadsUtf8Texts)
{
    Load("\xEF\xBB\xBF[M]\r\nname=\xE4\xB8\xAD\r\nname+=b\r\n");
    EXPECT_EQ(data.GetList("name"), (OStringArray{L"\u4E2D", "b"}));
}

TEST_F(DataSet, KeepsASectionUntilCleared)
{
    Load("[M]\nx=1");
    EXPECT_EQ(data.GetInt("x", 0), 1);
    Load("[M]\nx=2");
    EXPECT_EQ(data.GetInt("x", 0), 1);
    data.Clear();
    EXPECT_EQ(data.GetInt("x", 0), 2);
}

}  // namespace
