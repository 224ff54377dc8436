// Resource archives and their cache. fixtures/make_archives.py says what the archives hold.
#include "services/resource_cache.h"

#include "common/import_redirection.h"
#include "common/text.h"
#include "services/file.h"
#include "support/test_archive.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace {

namespace fs = std::filesystem;

OString Sample(const char* name)
{
    return (ProgramFolder() / "sample_archives" / name).wstring();
}

// Goes through the shared cache, so calls with the same list share what was extracted before.
// Tests that need a fresh reading of a path build an OResourceFile themselves.
OResourceFile& Archives(const OString& list)
{
    return OResourceCache::Instance().GetResourceFile(list);
}

// Writes a changed copy of the first archive and returns its path.
OString ChangedArchive(const std::function<void(std::string&)>& change)
{
    // The change works on bytes in memory and the sample stays as it is. Each call writes the same
    // changed.zip, so a path from an earlier call names the newest content.
    std::string bytes = ReadBytes(Sample("first.zip").WideStr());
    change(bytes);
    const fs::path copy = ScratchFolder() / "changed.zip";
    WriteBytes(copy, bytes);
    return copy.wstring();
}

TEST(ResourceFile, EarlierArchivesHideLaterOnesWhateverTheCase)
{
    // The list holds an empty item and an archive that does not exist. Neither may stop the search
    // before second.zip.
    OResourceFile& archives = Archives(Sample("first.zip") + ";;" + Sample("missing.zip") + ";" + Sample("second.zip"));

    // The list of names keeps both X.d and x.D, while a lookup ignores case and takes the first
    // match.
    EXPECT_EQ(archives.GetResourceNames(), (OStringArray{"Numbers.txt", "X.d", "empty", "x.D", "pictures/logo.bmp"}));
    ASSERT_TRUE(archives.FindLines("x.D"));
    EXPECT_EQ(*archives.FindLines("x.D"), (OStringArray{"[M]", L"Name=\xE9"}));
    EXPECT_EQ(AsText(archives.GetData("PICTURES/logo.bmp")), "BM");
    // Case is ignored but the separator is not: a backslash does not match the slash in the stored
    // name.
    EXPECT_FALSE(archives.GetResource("pictures\\logo.bmp"));
    // The same two archives the other way round give the other content, so the order in the list
    // decides.
    EXPECT_EQ(AsText(Archives(Sample("second.zip") + ";" + Sample("first.zip")).GetData("X.d")), "second");
}

TEST(ResourceFile, WhatLiesOutsideTheSubsetIsMissing)
{
    EXPECT_TRUE(Archives(Sample("commented.zip")).GetResourceNames().IsEmpty());
    EXPECT_TRUE(Archives(Sample("missing.zip")).GetResourceNames().IsEmpty());
    EXPECT_FALSE(Archives(Sample("stored.zip")).GetResource("X.d"));
    // This name is listed by GetResourceNames, as the first test shows, and still gives no
    // resource.
    EXPECT_FALSE(Archives(Sample("first.zip")).GetResource("empty"));
}

TEST(ResourceFile, AnEntryWithAWrongLocalHeaderIsMissing)
{
    // Offsets within a ZIP local file header. The header of Numbers.txt starts the file, so they
    // are also offsets in the file.
    constexpr size_t kSignature = 0, kCompressedSize = 18, kSize = 22;
    // The addends are unsigned 32-bit numbers and the sum wraps. Adding -100 makes a size 100
    // smaller, while 0xF0000000 turns a size of 500 into 0xF00001F4, close to 4 GiB.
    const std::pair<size_t, uint32_t> changes[] = {
        {kSignature, 1}, {kCompressedSize, -100}, {kCompressedSize, 0xF0000000},
        {kSize, 1},      {kSize, -100},           {kSize, 0xF0000000},
    };
    for (const auto& [offset, addend] : changes) {
        // Built directly, because the cache would answer the repeated path with the archive of an
        // earlier round.
        OResourceFile archive({ChangedArchive([&](std::string& bytes) {
            bytes.replace(offset, sizeof addend, BytesOf(RecordFrom<uint32_t>(bytes.substr(offset)) + addend));
        })});
        EXPECT_FALSE(archive.GetResource("Numbers.txt")) << offset << " + " << addend;
        // One wrong header costs only its own entry; the next one in the same archive still reads.
        EXPECT_TRUE(archive.GetResource("X.d"));
    }
}

// Zeros inflate a thousandfold, so a small archive can claim gigabytes; no claim above 64 MiB is allocated.
TEST(ResourceFile, AnEntryLargerThanAnyThatTheDriverKeepsIsMissing)
{
    const fs::path path = ScratchFolder() / "large.zip";
    WriteTestArchive(path, {{"large.bmp", std::string(80 * 1024 * 1024, '\0')}, {"X.d", "x"}});
    OResourceFile archive({path.wstring()});
    size_t largest = 0;
    // Watches malloc as this program imports it. It starts after the archive is written, so the
    // test's own 80 MiB string is not counted.
    const auto watch = REDIRECT_IMPORT(GetModuleHandleW(nullptr), malloc,
                                       [&, thread = GetCurrentThreadId()](auto original, size_t size) {
                                           // Only this thread counts; allocations on others would
                                           // race on `largest` and say nothing about the
                                           // extraction.
                                           if (GetCurrentThreadId() == thread)
                                               largest = std::max(largest, size);
                                           return original(size);
                                       });
    EXPECT_FALSE(archive.GetResource("large.bmp"));
    EXPECT_TRUE(archive.GetResource("X.d"));
    // A refusal that came only after allocating the claimed 80 MiB would exceed this bound.
    EXPECT_LT(largest, 1024u * 1024);
}

TEST(ResourceFile, ADamagedDirectoryKeepsEarlierEntriesAndDefersLaterArchives)
{
    // PK\1\2 marks a record of the central directory. Spoiling the last one leaves the records
    // before it readable.
    const OString damaged = ChangedArchive([](std::string& bytes) { bytes[bytes.rfind("PK\1\2")] = 'X'; });
    OResourceFile archives({damaged, Sample("second.zip")});

    // Names from second.zip are not listed yet, but the lookup below, which the damaged archive
    // cannot answer, goes on to it.
    EXPECT_EQ(archives.GetResourceNames(), (OStringArray{"Numbers.txt", "X.d"}));
    EXPECT_TRUE(archives.GetResource("pictures/logo.bmp"));
}

TEST(ResourceCache, KeepsWhatWasExtractedUntilItIsDestroyed)
{
    CreateResourceCache();
    const OString path = ChangedArchive([](std::string&) {});
    const OResource* extracted = Archives(path).GetResource("X.d");
    ASSERT_TRUE(extracted);
    ASSERT_TRUE(OFile::Delete(path));

    // The file is gone, so the very same object can only come from memory. Numbers.txt was not
    // extracted in time and is lost.
    EXPECT_EQ(Archives(path).GetResource("X.d"), extracted);
    EXPECT_FALSE(Archives(path).GetResource("Numbers.txt"));
    DestroyResourceCache();
    // With the cache destroyed the path is read anew, and no file is there.
    EXPECT_FALSE(Archives(path).GetResource("X.d"));
}

TEST(ResourceCache, ThreadsAskingAtOnceAllGetTheWholeLines)
{
    constexpr int kThreads = 8;
    const OString path = Sample("first.zip");
    // They spin until all have started; std::latch is not used, since this C++ runtime can miss its wake-up.
    std::atomic<int> starting = kThreads;
    // Declared after `starting`, so destroyed before it: futures of std::async wait for their
    // threads, which use that counter.
    std::vector<std::future<int>> counts;
    for (int thread = 0; thread < kThreads; ++thread) {
        counts.push_back(std::async(std::launch::async, [&] {
            for (--starting; starting > 0;)
                std::this_thread::yield();
            // A thread that saw the lines while another was still splitting them would count fewer
            // than 1000.
            return Archives(path).FindLines("Numbers.txt")->GetCount();
        }));
    }
    for (auto& count : counts)
        EXPECT_EQ(count.get(), 1000);
}

class Extraction : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(temporaryFolder);
        // Windows looks at TMP first for the temporary folder, so temporary files land where a
        // test can count them.
        SetEnvironmentVariableW(L"TMP", temporaryFolder.c_str());
    }

    bool Extract(unsigned flags)
    {
        return Archives(Sample("second.zip")).ExtractToFile("X.d", target.wstring(), flags);
    }

    static FILETIME LocalTimeInYear(WORD year)
    {
        // The time of X.d in second.zip, apart from the year. ZIP times are local and count in
        // steps of two seconds, hence the conversion to UTC and the even second.
        const SYSTEMTIME parts{.wYear = year, .wMonth = 2, .wDay = 3, .wHour = 4, .wMinute = 5, .wSecond = 6};
        FILETIME local{}, utc{};
        SystemTimeToFileTime(&parts, &local);
        LocalFileTimeToFileTime(&local, &utc);
        return utc;
    }

    const fs::path target = ScratchFolder() / "target";
    const fs::path temporaryFolder = ScratchFolder() / "temporary";
};

TEST_F(Extraction, ReplacesOnlyAnOlderFileWhenAskedAndSetsTheEntrysTime)
{
    // The entry is from 2020: a newer file and one of the same age stay, an older one is replaced.
    // Leaving the file alone also counts as success.
    for (const auto& [year, expected] : {std::pair(2021, "the old text"), {2020, "the old text"}, {2019, "second"}}) {
        WriteBytes(target, "the old text");
        const FILETIME time = LocalTimeInYear(year);
        OFile::SetFileTimes(target.wstring(), nullptr, nullptr, &time);

        EXPECT_TRUE(Extract(OResourceFile::kOnlyIfNewer));
        EXPECT_EQ(ReadBytes(target), expected) << year;
    }
    // The last round replaced the file, which now bears the entry's time and not the moment of
    // extraction.
    EXPECT_EQ(BytesOf(OFile::GetLastWriteTime(target.wstring()).value()), BytesOf(LocalTimeInYear(2020)));
}

TEST_F(Extraction, OverwritesAReadOnlyFileWhenAsked)
{
    WriteBytes(target, "old");
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY);

    EXPECT_TRUE(Extract(OResourceFile::kClearAttributes | OResourceFile::kTemporary));
    EXPECT_EQ(ReadBytes(target), "second");
    EXPECT_FALSE(GetFileAttributesW(target.c_str()) & FILE_ATTRIBUTE_READONLY);
}

TEST_F(Extraction, AFailedWriteLeavesNoFile)
{
    auto diskFull = REDIRECT_IMPORT(GetModuleHandleW(nullptr), WriteFile, [](auto, auto...) { return FALSE; });
    const bool extracted = Extract(0);
    // Ends the redirection before the checks, so that nothing they write fails too.
    diskFull.reset();

    EXPECT_FALSE(extracted);
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(Extraction, AFileInUseIsReplacedAtRestartIfWindowsAgrees)
{
    // Opened without sharing and held to the end of the test, so the target cannot be overwritten
    // directly.
    const OFile inUse(target.wstring(), OFile::kWrite | OFile::kCreate | OFile::kShareNone);
    bool agrees = false;
    fs::path replacement;
    // Stands in for the real call, so nothing is scheduled for the next restart, and `agrees`
    // chooses the answer.
    const auto move =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), MoveFileExW, [&](auto, LPCWSTR from, LPCWSTR to, DWORD flags) {
            replacement = from;
            EXPECT_EQ(to, target);
            EXPECT_EQ(flags, DWORD{MOVEFILE_REPLACE_EXISTING | MOVEFILE_DELAY_UNTIL_REBOOT});
            return agrees;
        });

    EXPECT_FALSE(Extract(0));
    agrees = true;
    // A temporary extraction fails even though the move would now be granted, since a file that
    // arrives after a restart is of no use to it.
    EXPECT_FALSE(Extract(OResourceFile::kTemporary));
    // Both failures have removed the file they had prepared.
    EXPECT_TRUE(fs::is_empty(temporaryFolder));

    // Succeeds while the target is still in use: the content waits in the replacement file until
    // the restart.
    EXPECT_TRUE(Extract(0));
    EXPECT_TRUE(replacement.filename().string().starts_with("cv#"));
    EXPECT_EQ(ReadBytes(replacement), "second");
}

}  // namespace
