// The access lists of registry keys.
#include "common/import_redirection.h"
#include "services/registry_fixture.h"
#include "support/access_list.h"

namespace {

// The tests set access lists through the registry class and compare them as text, in which S-1-1-0
// is Everyone, S-1-5-32-544 the Administrators group and S-1-5-18 the local system. Where single
// changes matter, a redirected SetSecurityInfo watches or refuses them.
class RegistrySecurity : public RegistryFixture {};

TEST_F(RegistrySecurity, EachModeGivesItsEntriesToNewAndExistingKeys)
{
    // The trailing blank belongs to the text: each entry ends in one, so the parts can simply be
    // joined.
    const std::string privileged = "S-1-5-32-544=full S-1-5-18=full ";
    const std::pair<unsigned, std::string> cases[] = {
        {1, "S-1-1-0=read " + privileged}, {2, "S-1-1-0=full " + privileged}, {3, privileged}};
    (machine / L"Existing").SetNumber(L"n", 1);

    for (const auto& [mode, expected] : cases) {
        EXPECT_TRUE(registry.SetKeySecurity("LOCAL:Existing", mode));
        EXPECT_EQ(AccessListOf(machine / L"Existing"), expected);

        // Without 0x1000 a missing key is refused and not made; with it the key is created. The
        // deletion at the end of the round gives the next mode a missing key again.
        EXPECT_FALSE(registry.SetKeySecurity("LOCAL:New", mode));
        EXPECT_FALSE(registry.CanWriteKey("LOCAL:New"));
        EXPECT_TRUE(registry.SetKeySecurity("LOCAL:New", mode | 0x1000));
        EXPECT_EQ(AccessListOf(machine / L"New"), expected);
        (machine / L"New").Delete();
    }
}

TEST_F(RegistrySecurity, SubkeysStayUsableAfterAReset)
{
    const RegistryKey deep = machine / L"A/B:" / L"Deep";
    deep.SetNumber(L"n", 1);
    // A doubled separator stands for the character itself, so "A//B::" is the one key "A/B:". Its
    // subkey starts closed to Everyone, which gives the reset something to change.
    ASSERT_TRUE(registry.SetKeySecurity("LOCAL:A//B::/Deep", ORegistry::kAccessAdministratorsOnly));

    EXPECT_TRUE(registry.SetKeySecurity("LOCAL:", 0x3002));

    EXPECT_EQ(AccessListOf(deep), "S-1-1-0=full S-1-5-32-544=full S-1-5-18=full ");
    EXPECT_EQ(registry.GetDWord("LOCAL:A//B::/Deep/n", 0), 1);
    EXPECT_TRUE(registry.SetDWord("LOCAL:A//B::/Deep/n", 2));
    EXPECT_TRUE(registry.CanWriteKey("LOCAL:A//B::"));
}

// Every initialisation of a printer resets the tree again, while other printers read their lists from it.
TEST_F(RegistrySecurity, AResetRepeatedLeavesEverySubkeyReadableThroughout)
{
    const RegistryKey stocks = machine / L"Stock";
    stocks.SetNumber(L"n", 1);
    ASSERT_TRUE(registry.SetKeySecurity("LOCAL:", 0x3002));

    int unreadable = 0;
    const auto watch =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), SetSecurityInfo, [&](auto original, auto... arguments) -> DWORD {
            // The real change comes first and the value is read after it, so a key left unreadable
            // between two changes is counted.
            const DWORD result = original(arguments...);
            unreadable += stocks.Number(L"n") != 1u;
            return result;
        });
    EXPECT_TRUE(registry.SetKeySecurity("LOCAL:", 0x3002));
    EXPECT_EQ(unreadable, 0);
    EXPECT_EQ(AccessListOf(stocks), "S-1-1-0=full S-1-5-32-544=full S-1-5-18=full ");
}

TEST_F(RegistrySecurity, CarriesOnAfterARefusedChangeAndReportsIt)
{
    (machine / L"Sub").SetNumber(L"n", 1);
    bool refuse = true;
    const auto refuseFirst =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), SetSecurityInfo, [&](auto original, auto... arguments) -> DWORD {
            return std::exchange(refuse, false) ? ERROR_ACCESS_DENIED : original(arguments...);
        });

    EXPECT_FALSE(registry.SetKeySecurity("LOCAL:", 0x2002));
    // One call was refused, yet the top key must still end up with its new list.
    EXPECT_TRUE(AccessListOf(machine).starts_with("S-1-1-0=full"));
}

// The owner of a key may always change its list, and a user's process may have made the key.
TEST_F(RegistrySecurity, AKeyThatUsersMayNotChangeBelongsToTheAdministrators)
{
    const RegistryKey key = machine / L"Restricted";
    for (const unsigned mode : {ORegistry::kAccessEveryoneRead, ORegistry::kAccessAdministratorsOnly}) {
        key.SetNumber(L"n", 1);
        // Ownership is moved away in each round, so that the Administrators found afterwards come
        // from the call and not from how the key was made.
        GiveToCurrentUser(key);
        EXPECT_TRUE(registry.SetKeySecurity("LOCAL:Restricted", mode));
        EXPECT_EQ(OwnerOf(key), "S-1-5-32-544") << mode;
    }
}

TEST_F(RegistrySecurity, TheResetOfATreeLeavesTheKeptKeysWithAllBelowThem)
{
    const std::string everyoneReads = "S-1-1-0=read S-1-5-32-544=full S-1-5-18=full ";
    (machine / L"Kept" / L"Deep").SetNumber(L"n", 1);
    (machine / L"Open").SetNumber(L"n", 1);
    ASSERT_TRUE(registry.SetKeySecurity("LOCAL:Kept", ORegistry::kAccessEveryoneRead | 0x2000));
    ASSERT_EQ(AccessListOf(machine / L"Kept" / L"Deep"), everyoneReads);

    // The kept key is given in lower case while its stored name is "Kept": the match ignores case.
    EXPECT_TRUE(registry.SetKeySecurity("LOCAL:", 0x3002, {"LOCAL:kept"}));

    EXPECT_EQ(AccessListOf(machine / L"Kept"), everyoneReads);
    EXPECT_EQ(AccessListOf(machine / L"Kept" / L"Deep"), everyoneReads);
    EXPECT_EQ(AccessListOf(machine / L"Open"), "S-1-1-0=full S-1-5-32-544=full S-1-5-18=full ");
}

}  // namespace
