// The seam by which the save tests cut the registry off: it must name keys as the registry editor does, or a test that
// refuses one key refuses nothing and passes for the wrong reason.
#include "services/registry_fixture.h"
#include "support/registry_faults.h"

namespace {

using RegistryFaults = RegistryFixture;

TEST_F(RegistryFaults, NameEachChangedKeyByItsFullName)
{
    registry.SetBasePath("USER:");
    const std::wstring base = L"HKEY_CURRENT_USER\\" + user.Path();
    const auto keys = KeysChangedBy([&] {
        EXPECT_TRUE(registry.SetString("A/Name", "one"));
        EXPECT_TRUE(registry.SetString("A/B/Name", "two"));
        EXPECT_TRUE(registry.Delete("A/B", true));
    });
    ASSERT_FALSE(keys.empty());
    // Keys that exist already are named as the registry spells them, which may differ in letter case from the path.
    const auto times = [&](const std::wstring& key) {
        return std::ranges::count_if(keys,
                                     [&](const std::wstring& known) { return registry_faults::SameKey(known, key); });
    };
    EXPECT_TRUE(times(base + L"\\A") == 1 && times(base + L"\\A\\B") == 1) << testing::PrintToString(keys);
}

TEST_F(RegistryFaults, StopEveryChangeFromItsPointOn)
{
    registry.SetBasePath("USER:");
    ASSERT_TRUE(registry.SetString("Made", "first"));
    {
        const auto fault = StopChangesAt(1);
        EXPECT_TRUE(registry.SetString("Name", "one"));
        EXPECT_FALSE(registry.SetString("Other", "two"));
        EXPECT_FALSE(registry.Delete("Name", false));
        EXPECT_TRUE(fault->Met());
        EXPECT_EQ(fault->Changes(), 3);
    }
    EXPECT_EQ(registry.GetString("Name"), "one");
    EXPECT_FALSE(registry.QueryValueInfo("Other"));
}

TEST_F(RegistryFaults, RefuseTheChangesOfOneKeyInAnyLetterCase)
{
    registry.SetBasePath("USER:");
    ASSERT_TRUE(registry.SetString("Kept/Name", "old"));
    {
        const std::wstring kept = L"HKEY_CURRENT_USER\\" + user.Path() + L"\\KEPT";
        const auto fault = RefuseChangesOfKey(kept);
        EXPECT_FALSE(registry.SetString("Kept/Name", "new"));
        EXPECT_FALSE(registry.Delete("Kept", true));
        EXPECT_TRUE(registry.SetString("Other/Name", "free"));
        EXPECT_TRUE(fault->Met());
    }
    EXPECT_EQ(registry.GetString("Kept/Name"), "old");
    EXPECT_EQ(registry.GetString("Other/Name"), "free");
}

TEST_F(RegistryFaults, TryEveryPointUntilTheSaveRunsWhole)
{
    registry.SetBasePath("USER:");
    // Made first, so that the changes counted are the two values whatever keys above it the registry holds.
    ASSERT_TRUE(registry.SetString("Made", "first"));
    int attempts = 0;
    ForEachChangePoint(10, [&](int change) {
        ++attempts;
        const auto fault = StopChangesAt(change);
        registry.SetString("A", "1");
        registry.SetString("B", "2");
        return fault->Met();
    });
    EXPECT_EQ(attempts, 3);
}

}  // namespace
