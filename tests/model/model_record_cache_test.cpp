#include "model_data_test.h"

#include "model/model_data_storage.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <thread>
#include <utility>

namespace {

// When above 0, the allocation that brings it to 0 fails.
thread_local int allocationsUntilFailure = 0;

// Switching a table changes what a build would give without changing the stamp, which shows whether one took place.
class ModelRecordCache : public ModelDataTest {
protected:
    ModelRecordCache()
    {
        InstallModel({{"Method.d", "[A]\nCopies.Limit=1\nSerialization.Count.Limit=1\n"
                                   "[B]\nCopies.Limit=2\nSerialization.Count.Limit=2\n"},
                      {"RFID.d", "[A]\nTagIt=true\n[B]\nICode1=true\n"},
                      {"Features.d", "[A]\nAction.PartialCut=Batch\n"}});
    }

    static void SwitchTables()
    {
        (Settings() / L"Table").SetText(L"Method", L"B");
        (Settings() / L"Table").SetText(L"RFID", L"B");
    }

    static void SetStamp(DWORD stamp)
    {
        (RegistryKey::PrinterData(kLabel1.Name) / L"Model").SetNumber(L"Synchronization", stamp);
    }

    // Which table each of three records was built from.
    static std::string Sources(PrinterModelData& data)
    {
        return {data.GetCapabilities().CopiesLimit == 1 ? 'A' : 'B',
                data.LoadCapabilitiesData().serializationCountLimit == 1 ? 'A' : 'B',
                data.LoadRfidCapabilities().defaultTagType == RfidTagType::kTagIt ? 'A' : 'B'};
    }

    static bool IsStored(const char* key) { return PrinterModelDataStorage::Instance().Find(key).has_value(); }
};

}  // namespace

void* operator new(size_t size)
{
    if (allocationsUntilFailure > 0 && --allocationsUntilFailure == 0)
        throw std::bad_alloc();
    if (void* memory = std::malloc(std::max<size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

TEST_F(ModelRecordCache, LaterModelsGetTheStoredRecordsUntilTheStampChanges)
{
    const auto first = Open();
    EXPECT_EQ(Sources(*first), "AAA");

    SwitchTables();
    EXPECT_EQ(Sources(*Open()), "AAA");

    SetStamp(7);
    EXPECT_EQ(Sources(*Open()), "BBB");
    EXPECT_EQ(Sources(*first), "AAA");
}

TEST_F(ModelRecordCache, CachingOffEmptiesTheStorageAndStoresNothing)
{
    EXPECT_EQ(Sources(*Open()), "AAA");

    SwitchTables();
    Settings().SetNumber(L"Cache Model Data", 0);  // not one byte, so it does not count
    EXPECT_EQ(Sources(*Open()), "AAA");

    Settings().SetFlag(L"Cache Model Data", false);
    EXPECT_EQ(Sources(*Open()), "BBB");
    EXPECT_FALSE(IsStored("Label 1:PrinterModelData"));
    EXPECT_FALSE(IsStored("Label 1:CapabilitiesData"));
}

TEST_F(ModelRecordCache, PrintersShareOneStampButNoRecords)
{
    Install(kLabel2);
    EXPECT_EQ(Open(kLabel2)->GetCapabilities().CopiesLimit, 32767);
    EXPECT_EQ(Open(kLabel1)->GetCapabilities().CopiesLimit, 1);
    EXPECT_TRUE(IsStored("Label 2:PrinterModelData"));

    SetStamp(7);
    Open(kLabel1);
    EXPECT_FALSE(IsStored("Label 2:PrinterModelData"));
}

TEST_F(ModelRecordCache, FailedBuildKeepsNothingAndFreesTheLock)
{
    const auto data = Open();
    allocationsUntilFailure = 300;  // well into the build
    EXPECT_THROW((void)data->LoadCapabilitiesData(), std::bad_alloc);
    ASSERT_EQ(std::exchange(allocationsUntilFailure, 0), 0);

    std::thread([] { EXPECT_FALSE(IsStored("Label 1:CapabilitiesData")); }).join();
    EXPECT_EQ(data->LoadCapabilitiesData().actions.back().methods, ActionMethod::kBatch);
}

TEST_F(ModelRecordCache, ThreadsGetWholeRecordsWhileTheStorageIsBeingCleared)
{
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] {
            for (int round = 0; round < 10; ++round) {
                EXPECT_EQ(Sources(*Open()), "AAA");
                PrinterModelDataStorage::Instance().Clear();
            }
        });
    }
}
