// The lock around stored lists and settings.
#include "services/registry_fixture.h"
#include "services/stored_lock.h"

#include <memory>
#include <thread>

namespace {

using StoredLocks = RegistryFixture;

TEST_F(StoredLocks, AreOneForEverySpellingOfAKeyAndApartForOthers)
{
    EXPECT_EQ(StoredLock::NameOf(L"HKEY_LOCAL_MACHINE\\Software\\été"),
              StoredLock::NameOf(L"HKEY_LOCAL_MACHINE\\SOFTWARE\\ÉTÉ"));
    EXPECT_NE(StoredLock::NameOf("HKEY_LOCAL_MACHINE\\Software\\A"),
              StoredLock::NameOf("HKEY_LOCAL_MACHINE\\Software\\B"));
    EXPECT_TRUE(StoredLock::NameOf("").IsEmpty());
}

TEST_F(StoredLocks, KeepAnotherThreadWaitingAtMostTheirBound)
{
    const StoredLock held(registry, "LOCAL:Stocks");
    ASSERT_TRUE(held.Held());
    const StoredLock again(registry, "local:STOCKS");
    EXPECT_TRUE(again.Held()) << "a thread takes its own lock again";

    bool otherHeld = true;
    std::thread([&] { otherHeld = StoredLock(registry, "LOCAL:Stocks").Held(); }).join();
    EXPECT_FALSE(otherHeld);

    bool freeHeld = false;
    std::thread([&] { freeHeld = StoredLock(registry, "LOCAL:Presets").Held(); }).join();
    EXPECT_TRUE(freeHeld);
}

TEST_F(StoredLocks, PassToTheNextWhenTheHolderEndsWithoutGivingItBack)
{
    std::thread([&] {
        // Never given back: the thread ends while it holds the mutex, as a process ended from outside would.
        const StoredLock* held = std::make_unique<StoredLock>(registry, "LOCAL:Stocks").release();
        EXPECT_TRUE(held->Held());
    }).join();
    EXPECT_TRUE(StoredLock(registry, "LOCAL:Stocks").Held());
}

}  // namespace
