// A data set that reads its property texts from an archive on disk.
#include "foundation/data_set.h"
#include "services/resource_file.h"
#include "support/test_archive.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

namespace {

TEST(ArchiveDataSet, ReadsASectionAndGivesDefaultsForAMissingText)
{
    const std::filesystem::path path = ScratchFolder() / "models.ddz";
    WriteTestArchive(path, {{"f.D", "[.default]\r\nL=a\r\n[M]\r\nL += b\r\n[N]\r\nL=z\r\n[.default]\r\nOn=YES"}});
    OResourceFile archive({OString(path.wstring())});
    ODataSet data;
    data.SetArchive(&archive);

    data.SplitKey("F:M");
    EXPECT_EQ(data.GetList("L"), (OStringArray{"a", "b"}));
    EXPECT_TRUE(data.GetBool("On", false));

    data.SplitKey("Missing:M");
    EXPECT_FALSE(data.GetBool("On", false));
}

}  // namespace
