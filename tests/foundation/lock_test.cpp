// Critical sections and their scoped holder.
#include "foundation/lock.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

struct CountingSynchronizer : OSynchronizer {
    void Lock() override { ++Depth; }
    void Unlock() override { --Depth; }
    int Depth = 0;
};

TEST(ScopedLock, ReleasesOnlyWhatItTook)
{
    CountingSynchronizer synchronizer;
    {
        const OScopedLock outer(synchronizer);
        {
            const OScopedLock inner(synchronizer, true);
        }
        EXPECT_EQ(synchronizer.Depth, 1);
    }
    EXPECT_EQ(synchronizer.Depth, 0);
}

TEST(CriticalSection, IsReentrantAndExcludesOtherThreads)
{
    OCriticalSection section;
    int counter = 0;
    const auto count = [&] {
        for (int i = 0; i < 500; ++i) {
            const OScopedLock outer(section);
            const int seen = counter;
            {
                const OScopedLock inner(section);
            }
            std::this_thread::yield();
            counter = seen + 1;
        }
    };
    std::thread other(count);
    count();
    other.join();
    EXPECT_EQ(counter, 1000);
}

}  // namespace
