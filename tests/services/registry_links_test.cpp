// Registry links in the trees that every user may write: leaves that no read, write, deletion or reset passes.
#include "services/registry_fixture.h"
#include "support/registry_link.h"

#include <functional>

namespace {

// The tests put links into the per-machine tree, work on that tree through the registry class and
// then compare the target with its text from before. The links lead to a separate tree, to a key
// that does not exist, or back to the tree that holds them. As the fixture's SetUp calls the
// virtual TearDown, the clearing here runs both before and after a test.
class RegistryLinks : public RegistryFixture {
protected:
    void TearDown() override
    {
        // A link that a test makes needs its name here, and goes before the base class deletes the
        // tree around it.
        for (const wchar_t* name : {L"Paper Sizes", L"Dangling", L"Up"})
            RemoveMachineLink(machine / name);
        RegistryFixture::TearDown();
    }

    ProtectedScratchTree target{L"Corvane Link Target"};
};

TEST_F(RegistryLinks, NoReadOrWriteGoesThroughOne)
{
    const auto link = LinkMachineKey(machine / L"Paper Sizes", target.Top);
    // This target does not exist, so a write that followed the link would create "Made".
    const auto dangling = LinkMachineKey(machine / L"Dangling", target.Top / L"Made");

    // The defaults come back both for a value directly in the link and for one in a key below it.
    EXPECT_EQ(registry.GetDWord("LOCAL:Paper Sizes/Kept", -1), -1);
    EXPECT_EQ(registry.GetString("LOCAL:Paper Sizes/Sub/Name", "none"), "none");
    OStringArray names;
    EXPECT_EQ(registry.EnumValues("LOCAL:Paper Sizes", names), ORegistry::kFailed);
    EXPECT_FALSE(registry.SetDWord("LOCAL:Paper Sizes/Kept", 1));
    EXPECT_FALSE(registry.SetString("LOCAL:Paper Sizes/Sub/Name", "changed"));
    EXPECT_FALSE(registry.SetDWord("LOCAL:Paper Sizes/New/n", 1));
    EXPECT_FALSE(registry.SetDWord("LOCAL:Dangling/n", 1));
    EXPECT_FALSE(registry.SetKeySecurity("LOCAL:Paper Sizes", ORegistry::kAccessEveryoneFull));

    EXPECT_EQ(MachineTreeText(target.Top), target.Before);
    EXPECT_FALSE((target.Top / L"Made").Exists());
    EXPECT_TRUE(IsMachineLink(machine / L"Paper Sizes"));
    // Real keys beside a link are as usual.
    EXPECT_TRUE(registry.SetDWord("LOCAL:Paper Sizes 2/n", 1));
    EXPECT_EQ(registry.GetDWord("LOCAL:Paper Sizes 2/n", 0), 1);
}

TEST_F(RegistryLinks, ADeletionRemovesTheLinkAndNeverWhatItLeadsTo)
{
    const std::vector<OString> allowed = {"LOCAL:"};
    // The opening bracket is left out, so that a case can put "[" or "[-" in front.
    const OString header = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Drivers\\Paper Sizes]";
    const struct {
        const char* Name;
        std::function<void()> Deletion;
        bool LinkGoes;
    } cases[] = {
        {"the key", [&] { registry.Delete("LOCAL:Paper Sizes", true); }, true},
        {"the tree around it", [&] { registry.Delete("LOCAL:", true); }, true},
        {"a pattern", [&] { registry.DeleteMatching("LOCAL:Paper Size?"); }, true},
        {"an import's deletion",
         [&] {
             registry.ImportText({"[-" + header, ""}, 0, allowed);
         },
         true},
        // The link is a leaf: there is nothing in it to empty, and the values have nowhere to go.
        {"an import that empties the key",
         [&] {
             registry.ImportText({"[" + header, "\"n\"=dword:00000001", ""}, ORegistry::kImportEmptyKeysFirst, allowed);
         },
         false},
    };
    for (const auto& [name, deletion, linkGoes] : cases) {
        SCOPED_TRACE(name);
        const auto link = LinkMachineKey(machine / L"Paper Sizes", target.Top);
        // This link leads back to the tree that holds it, so a walk that followed it would come
        // round to its own start.
        const auto up = LinkMachineKey(machine / L"Up", machine);
        (machine / L"Paper Sizes Real" / L"Sub").SetNumber(L"n", 1);

        deletion();

        EXPECT_EQ(MachineTreeText(target.Top), target.Before);
        EXPECT_EQ(IsMachineLink(machine / L"Paper Sizes"), !linkGoes);
        // The real neighbour goes with the whole tree alone: "Paper Size?" allows one character
        // after "Size", and "Paper Sizes Real" has more.
        EXPECT_EQ((machine / L"Paper Sizes Real").Exists(), name != std::string("the tree around it"));
    }
}

TEST_F(RegistryLinks, AnExportOfTheTreeShowsNothingBelowThem)
{
    const auto link = LinkMachineKey(machine / L"Paper Sizes", target.Top);
    const auto up = LinkMachineKey(machine / L"Up", machine);
    (machine / L"Real").SetNumber(L"n", 1);

    OStringArray lines;
    ASSERT_TRUE(registry.ExportText("LOCAL:", lines));

    const OString text = lines.Join("\n");
    EXPECT_NE(text.Find("\\Real]\n\"n\"=dword:00000001"), kNotFound) << text;
    EXPECT_EQ(text.Find("Kept"), kNotFound) << text;
    // A path below the link would contain "Up\", while a header for the link itself, ending in
    // "Up]", would pass.
    EXPECT_EQ(text.Find("Up\\"), kNotFound) << text;
}

TEST_F(RegistryLinks, TheResetOfATreeLeavesThemAndWhatTheyLeadToAlone)
{
    const auto link = LinkMachineKey(machine / L"Paper Sizes", target.Top);
    const auto up = LinkMachineKey(machine / L"Up", machine);
    const RegistryKey real = machine / L"Real" / L"Deep";
    real.SetNumber(L"n", 1);
    // The list is protected from inheritance and leaves Everyone out, so the Everyone entry found
    // at the end comes from the reset.
    SetAccessList(real, L"D:P(A;OICI;KA;;;BA)(A;OICI;KA;;;SY)");

    EXPECT_TRUE(registry.SetKeySecurity("LOCAL:", ORegistry::kAccessEveryoneFull | 0x3000));

    EXPECT_EQ(MachineTreeText(target.Top), target.Before);
    EXPECT_TRUE(IsMachineLink(machine / L"Up"));
    EXPECT_EQ(AccessListOf(real), "S-1-1-0=full S-1-5-32-544=full S-1-5-18=full ");
}

}  // namespace
