// Names that the registry takes for one key, checked against the registry itself.
#include "services/key_names.h"
#include "services/registry_fixture.h"

#include <string>

namespace {

using KeyNames = RegistryFixture;

// Whether a key made with the first name is found again under the second.
bool RegistryOpensOneKey(const RegistryKey& parent, const std::wstring& first, const std::wstring& second)
{
    (parent / first).SetNumber(L"Made", 1);
    const bool opened = (parent / second).Exists();
    (parent / first).Delete();
    return opened;
}

TEST_F(KeyNames, AreOneKeyExactlyWhenTheRegistryOpensOneForBoth)
{
    // Beside twins, names that only a fold by language, or by whole characters, would take for one: dotless i, long
    // s, the micro sign, final sigma, a title-case digraph, and letters beyond U+FFFF (Deseret, Adlam).
    const struct {
        const wchar_t *First, *Second;
    } cases[] = {
        {L"Euro", L"euro"},
        {L"Caf\u00e9", L"CAF\u00c9"},
        {L"\u0394elta", L"\u03b4ELTA"},
        {L"\u00e9t\u00e9", L"\u00c9t\u00c9"},
        {L"Euro", L"Euro "},
        {L"Euro", L"Eur0"},
        {L"A%5CB", L"a%5cb"},
        {L"\u0131x", L"Ix"},
        {L"\u017fx", L"Sx"},
        {L"\u00b5x", L"\u039cx"},
        {L"\u03c2x", L"\u03a3x"},
        {L"\u01c5x", L"\u01c4x"},
        {L"\U00010400x", L"\U00010428x"},
        {L"\U0001E900x", L"\U0001E922x"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "row " << &each - cases);
        EXPECT_EQ(NameOneKey(each.First, each.Second), RegistryOpensOneKey(user, each.First, each.Second));
    }
}

TEST_F(KeyNames, FitWhenTheRegistryCanMakeTheKey)
{
    for (const size_t length : {size_t{1}, size_t{255}, size_t{300}}) {
        SCOPED_TRACE(length);
        const std::wstring name(length, L'\u00e9');
        UniqueRegKey made;
        const bool registryMadeIt = RegCreateKeyExW(HKEY_CURRENT_USER, (user / name).Path().c_str(), 0, nullptr, 0,
                                                    KEY_ALL_ACCESS, nullptr, made.Put(), nullptr) == ERROR_SUCCESS;
        EXPECT_EQ(FitsKeyName(name), registryMadeIt);
    }
    // Windows makes no key of 256 characters, though Wine does.
    EXPECT_FALSE(FitsKeyName(std::wstring(256, L'a')));
    EXPECT_FALSE(FitsKeyName(OString()));
    // The registry makes "a" with a subkey "b" of it.
    EXPECT_FALSE(FitsKeyName(L"a\\b"));
}

}  // namespace
