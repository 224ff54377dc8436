// Checks every dialog template of every language library, and saves its picture in build/screenshots/templates.
#include "common/text.h"
#include "language/layout_faults.h"
#include "language/shown_template.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>

namespace {

struct StoredTemplate {
    std::filesystem::path Library;
    std::wstring Key;

    // "*:FONTS/^DOWNLOAD" in "base-r[enu].dll" is "enu_FONTS_DOWNLOAD".
    [[nodiscard]] std::string Name() const
    {
        const std::string stem = Library.stem().string();
        std::string name;
        for (const char character : stem.substr(stem.find('[') + 1) + ToUtf8(Key)) {
            if (std::isalnum(static_cast<unsigned char>(character)))
                name += character;
            else if (!name.ends_with('_'))
                name += '_';
        }
        return name;
    }

    friend void PrintTo(const StoredTemplate& stored, std::ostream* stream) { *stream << stored.Name(); }
};

std::vector<StoredTemplate> AllTemplates()
{
    std::vector<StoredTemplate> templates;
    for (const auto& library : std::filesystem::directory_iterator(ProgramFolder() / "language")) {
        for (const std::wstring& key : ListTemplates(library))
            templates.push_back({library, key});
    }
    return templates;
}

void SavePictures(const ShownTemplate& dialog, const std::string& name)
{
    DWORD count = 1;
    for (const TemplateControl& control : dialog.Controls())
        count = std::max(count, control.Alternative);
    for (DWORD alternative = 1; alternative <= count; ++alternative) {
        dialog.ShowAlternative(alternative);
        SaveScreenshot(dialog.Window(), "templates/" + name + (count > 1 ? "-" + std::to_string(alternative) : ""));
    }
}

class Template : public testing::TestWithParam<StoredTemplate> {};

TEST_P(Template, IsWellLaidOut)
{
    const ShownTemplate dialog(GetParam().Library, GetParam().Key);
    SavePictures(dialog, GetParam().Name());
    const std::string faults = FindLayoutFaults(dialog);
    EXPECT_TRUE(faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(Each, Template, testing::ValuesIn(AllTemplates()),
                         [](const auto& test) { return test.param.Name(); });

std::filesystem::path Samples()
{
    return ProgramFolder() / "test-language" / "samples.dll";
}

TEST(LayoutCheck, AcceptsGroupsOpenListsAndAlternatives)
{
    const ShownTemplate dialog(Samples(), L"SOUND");
    SavePictures(dialog, "sample");
    EXPECT_EQ(FindLayoutFaults(dialog), "");
}

TEST(LayoutCheck, FindsEachKindOfFault)
{
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"OUTSIDE", "is outside the dialog\n"},
        {L"CLIPPED_LABEL", "is too small for its text\n"},
        {L"CLIPPED_CHECK_BOX", "is too small for its text\n"},
        {L"MNEMONIC", "have the same mnemonic\n"},
        {L"OVERLAP", "overlap\n"},
        {L"ACROSS_GROUP", "overlap\n"},
        {L"SAME_ID", "have the same id\n"},
    };
    for (const auto& [key, fault] : cases) {
        const std::string faults = FindLayoutFaults(ShownTemplate(Samples(), key));
        EXPECT_TRUE(faults.ends_with(fault)) << ToUtf8(key) << ": " << faults;
    }
}

}  // namespace
