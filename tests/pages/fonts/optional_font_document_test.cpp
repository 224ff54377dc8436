// Optional fonts in settings documents, imported and saved through the automation functions.
#include "fonts_page_fixture.h"
#include "services/key_names.h"

#include <algorithm>
#include <fstream>

namespace {

constexpr uint32_t kOptionalFontSection = 0x80;

class OptionalFontDocument : public FontsPageFixture {
protected:
    OptionalFontDocument() { m_driver.AddPrinter(kLabel1); }

    void ImportAndSave(const std::string& document) const
    {
        const std::filesystem::path file = ScratchFolder() / "fonts.sds";
        std::ofstream(file, std::ios::binary) << document;
        const Automation handle(m_driver, kLabel1.Name);
        handle.Import(file, kOptionalFontSection);
        handle.Save();
    }

    std::string Exported() const
    {
        const std::filesystem::path file = ScratchFolder() / "exported.sds";
        Automation(m_driver, kLabel1.Name).Export(file, kOptionalFontSection);
        return ReadBytes(file);
    }
};

// A record takes the place of the font whose key it would share; one that no key holds, or that has no name, is not
// taken, and nothing of it reaches the list's own key.
TEST_F(OptionalFontDocument, ImportsEachRecordIntoAKeyOfItsOwn)
{
    const auto record = [](const std::string& name, const std::string& provider) {
        return "<font type='Optional'>\nFontName=" + name + "\nProvider=" + provider + "\n</font>\n";
    };
    const std::string longest(kMaxKeyNameLength, 'n');
    const std::string document = "<driver version='6.6'>\n" + record("Card", "first") + record("CARD", "case twin") +
                                 record("A\\B", "first") + record("a%5cb", "escape twin") + record("", "empty") +
                                 "<font type='Optional'>\nProvider=none\n</font>\n" + record(longest, "longest") +
                                 record(longest + "n", "too long") + record(longest.substr(2) + "\\", "escaped");

    std::string once;
    for (int time = 0; time < 2; ++time) {
        ImportAndSave(document);
        Texts stored = Stored(L"Optional Fonts").Subkeys();
        std::ranges::sort(stored);
        EXPECT_EQ(stored, (Texts{L"CARD", L"a%5cb", std::wstring(longest.begin(), longest.end())}));
        EXPECT_EQ(Stored(L"Optional Fonts").ValueNames(), Texts());
        EXPECT_EQ((Stored(L"Optional Fonts") / L"CARD").Text(L"Provider"), L"case twin");
        if (time == 0)
            once = Exported();
    }
    EXPECT_EQ(Exported(), once);
}

}  // namespace
