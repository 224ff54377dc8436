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
    const struct {
        const wchar_t *First, *Second;
    } cases[] = {
        {L"Euro", L"euro"},  {L"Caf\u00e9", L"CAF\u00c9"}, {L"\u0394elta", L"\u03b4ELTA"},
        {L"Euro", L"Euro "}, {L"Euro", L"Eur0"},           {L"A%5CB", L"a%5cb"},
    };
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << OString(first).NarrowStr() << "\"");
        EXPECT_EQ(NameOneKey(first, second), RegistryOpensOneKey(user, first, second));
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
}

}  // namespace
