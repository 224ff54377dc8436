// The lock around stored lists and settings.
#include "services/registry_fixture.h"
#include "services/stored_lock.h"

#include "platform/security.h"

#include <memory>
#include <string>
#include <thread>

namespace {

using StoredLocks = RegistryFixture;

TEST_F(StoredLocks, AreOneForEverySpellingOfAKeyAndApartForOthers)
{
    // Case is folded beyond ASCII too, so é and É give one name.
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
    // Windows mutexes belong to a thread, so this one waits in vain and gives up. The temporary
    // lock ends with the statement.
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
    // Windows hands an abandoned mutex to the next waiter with a special result, which must count
    // as held.
    EXPECT_TRUE(StoredLock(registry, "LOCAL:Stocks").Held());
}

TEST_F(StoredLocks, LetEveryUserWaitAndNoneButTheSystemAndAdministratorsChangeThem)
{
    const StoredLock held(registry, "LOCAL:Stocks");
    ASSERT_TRUE(held.Held());
    const OString name = StoredLock::NameOf(registry.GetDisplayPath("LOCAL:Stocks"));
    const UniqueHandle mutex(OpenMutexW(READ_CONTROL, FALSE, name.WideStr()));
    ASSERT_TRUE(mutex);
    // Points into `descriptor`, so it is valid only as long as that lives.
    ACL* list = nullptr;
    UniqueLocal<PSECURITY_DESCRIPTOR> descriptor;
    ASSERT_EQ(GetSecurityInfo(mutex.Get(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &list,
                              nullptr, descriptor.Put()),
              ERROR_SUCCESS);
    ASSERT_TRUE(list);
    std::string entries;
    void* entry = nullptr;
    // GetAce fails past the last entry, which ends the loop.
    for (DWORD index = 0; GetAce(list, index, &entry); ++index) {
        const auto& allowed = *static_cast<const ACCESS_ALLOWED_ACE*>(entry);
        UniqueLocal<char*> who;
        ConvertSidToStringSidA(const_cast<DWORD*>(&allowed.SidStart), who.Put());
        // The right to change the access list tells full access from the mere right to wait.
        const bool full = (allowed.Mask & WRITE_DAC) != 0;
        entries += std::string(who.Get()) + (full ? "=full " : (allowed.Mask & SYNCHRONIZE) ? "=wait " : "=other ");
    }
    // In order: Everyone, Owner Rights, Local System and Administrators. The entry for Owner
    // Rights matters because an owner could otherwise change the access list without being granted
    // it; here the creator of the mutex may only wait, like everyone else.
    EXPECT_EQ(entries, "S-1-1-0=wait S-1-3-4=wait S-1-5-18=full S-1-5-32-544=full ");
}

}  // namespace
