// Renaming keys among siblings: no rename may lose or repeat a sibling, whatever the names and their order.
#include "services/registry_fixture.h"

#include "common/text.h"

#include <algorithm>

namespace {

using Names = std::vector<std::wstring>;

class RegistryRenames : public RegistryFixture {
protected:
    // Each sibling holds a value "v" that names it.
    void MakeSiblings(const Names& names) const
    {
        for (const std::wstring& name : names)
            (parent / name).SetText(L"v", name);
    }

    [[nodiscard]] Names ListedSiblings() const
    {
        Names names = parent.Subkeys();
        std::ranges::sort(names);
        return names;
    }

    // Every key that the registry lists holds the value of the sibling that the expected name stands for.
    void ExpectSiblings(const Names& expected, const std::wstring& renamed, const std::wstring& formerName) const
    {
        Names sorted = expected;
        std::ranges::sort(sorted);
        ASSERT_EQ(ListedSiblings(), sorted);
        for (const std::wstring& name : expected)
            EXPECT_EQ((parent / name).Text(L"v"), name == renamed ? formerName : name) << ToUtf8(name);
    }

    [[nodiscard]] static OString PathOf(const std::wstring& name)
    {
        return "USER:Renames/" + ORegistry::EscapeName(name);
    }

    [[nodiscard]] static ORegistry::SpareName Spares(const wchar_t* prefix)
    {
        return [prefix](int n) { return OString(prefix) + OString(n + 1); };
    }

    const RegistryKey parent = user / L"Renames";
};

TEST_F(RegistryRenames, KeepEverySiblingWhereverTheNewNameSorts)
{
    const Names letters{L"A", L"C", L"E", L"G"};
    const struct {
        Names Siblings;
        const wchar_t *From, *To;
        const wchar_t* SparePrefix;
    } cases[] = {
        // Upwards into the same place among the siblings: a single rename would lose the next one.
        {letters, L"C", L"D", L"~"},
        {letters, L"A", L"B", L"~"},
        {{L"Zeta", L"\u00C9lan"}, L"Zeta", L"Zz", L"\u03A9"},
        {{L"Zeta", L"~5"}, L"Zeta", L"~1", L"~"},
        // Downwards, upwards past a sibling, and from the last place.
        {letters, L"E", L"D", L"~"},
        {letters, L"C", L"F", L"~"},
        {letters, L"G", L"H", L"~"},
    };
    for (const auto& [siblings, from, to, sparePrefix] : cases) {
        SCOPED_TRACE(ToUtf8(std::wstring(from) + L" -> " + to));
        parent.Delete();
        MakeSiblings(siblings);

        EXPECT_TRUE(registry.RenameKey(PathOf(from), to, Spares(sparePrefix)));

        Names expected = siblings;
        std::ranges::replace(expected, std::wstring(from), std::wstring(to));
        ExpectSiblings(expected, to, from);
    }
}

TEST_F(RegistryRenames, FailWithoutAChangeWhenNoSpareNameKeepsTheOrderSafe)
{
    const Names siblings{L"Zeta", L"\u00C9lan"};
    MakeSiblings(siblings);

    // Every "~" name sorts between the two, as does the new name.
    EXPECT_FALSE(registry.RenameKey(PathOf(L"Zeta"), "Zz", Spares(L"~")));
    EXPECT_FALSE(registry.RenameKey(PathOf(L"Zeta"), "Zz"));

    ExpectSiblings(siblings, {}, {});
}

}  // namespace
