// The choice of language, and lengths as the user reads and types them.
#include "core/page/prtlocale.h"

#include "common/ui_session.h"
#include "model/printer_model.h"
#include "services/paths.h"
#include "support/printer_test.h"

#include <algorithm>
#include <fstream>

namespace {

using enum MeasurementSystem;

// Regional settings that do not depend on the machine.
struct RegionalLocale : prtlocale {
    bool UsesLeadingZero() override { return LeadingZero; }
    OString GetDecimalSeparator() override { return ","; }
    bool LeadingZero = true;
};

class DriverLocale : public PrinterTest {
protected:
    std::unique_ptr<RegionalLocale> MakeLocale() const
    {
        auto locale = std::make_unique<RegionalLocale>();
        locale->SetModel(m_model.get());
        return locale;
    }

    void Configure(const wchar_t* language) const { m_userSettings.SetText(L"Language", language); }

    static int CountExtractedFiles()
    {
        const std::filesystem::directory_iterator folder(GetTemporaryDirectoryPath().WideStr());
        return std::count_if(begin(folder), end(folder),
                             [](const auto& file) { return file.path().filename().wstring().starts_with(L"cv#"); });
    }

    const std::unique_ptr<PrinterModel> m_model = PrinterModel::Create(PrinterInfo(OString(Install(kLabel1))));
    const RegistryKey m_userSettings = RegistryKey::User() / L"Printers\\Label 1\\Settings";
};

TEST_F(DriverLocale, SpeaksTheConfiguredLanguageFillsItsGapsAndLeavesNoFiles)
{
    Configure(L"deu");
    const int filesBefore = CountExtractedFiles();
    auto locale = MakeLocale();
    EXPECT_EQ(locale->LoadString(473), "Punkte/mm");
    EXPECT_EQ(locale->LoadString(472), "dpi");
    EXPECT_GT(CountExtractedFiles(), filesBefore);
    locale.reset();
    EXPECT_EQ(CountExtractedFiles(), filesBefore);
}

TEST_F(DriverLocale, FallsBackToEnglishForALanguageOrHelpFileThatIsMissing)
{
    const auto helpFile = [](const char* name) { return InstalledDriverFolder() / name; };
    Configure(L"jpn");
    const auto japanese = MakeLocale();
    EXPECT_FALSE(japanese->IsLanguageAvailable("jpn"));
    EXPECT_TRUE(japanese->IsLanguageAvailable("DEU"));
    EXPECT_EQ(japanese->LoadString(473), "dots/mm");
    EXPECT_EQ(japanese->GetLanguageCodePage(), 932u);
    EXPECT_STREQ(japanese->GetCopyrightSymbol(), L"(C)");

    Configure(L"deu");
    EXPECT_EQ(MakeLocale()->GetHelpFilePath(), OString(helpFile("norcvenu.chm").wstring()));
    std::ofstream(helpFile("norcvdeu.chm")) << "help";
    EXPECT_EQ(MakeLocale()->GetHelpFilePath(), OString(helpFile("norcvdeu.chm").wstring()));
    std::filesystem::remove(helpFile("norcvdeu.chm"));
}

TEST_F(DriverLocale, WritesTheSignsThatTheLanguagesCodePageHas)
{
    const struct {
        const wchar_t* Language;
        unsigned CodePage;
        const wchar_t *Copyright, *Trademark, *Registered;
    } cases[] = {
        {L"DEU", 1252, L"\u00A9", L"\u2122", L"\u00AE"},
        {L"csy", 1250, L"\u00A9", L"\u2122", L"\u00AE"},  // shown with English texts, yet its own code page
        {L"tha", 874, L"(C)", L"(TM)", L"(R)"},
        {L"xyz", 0, L"(C)", L"(TM)", L"(R)"},
    };
    for (const auto& row : cases) {
        Configure(row.Language);
        const auto locale = MakeLocale();
        EXPECT_EQ(locale->GetLanguageCodePage(), row.CodePage) << row.Language;
        EXPECT_STREQ(locale->GetCopyrightSymbol(), row.Copyright);
        EXPECT_STREQ(locale->GetTrademarkSymbol(), row.Trademark);
        EXPECT_STREQ(locale->GetRegisteredSymbol(), row.Registered);
    }
}

TEST_F(DriverLocale, AsksBeforeAnotherScriptAndStoresTheChoices)
{
    const auto locale = MakeLocale();
    EXPECT_EQ(locale->GetConfiguredLanguage(), "sys");
    locale->WarnLanguageChange(nullptr, "fra");
    for (const auto& [answer, language] : {std::pair{IDCANCEL, L"fra"}, std::pair{IDOK, L"rus"}}) {
        UiSession ui([&] { locale->WarnLanguageChange(nullptr, "rus"); });
        EXPECT_EQ(ui.WaitForMessageBox().Title(), L"Russian");
        ui.AnswerMessageBox(answer);
        ui.Join();
        locale->SetMeasurementSystem(Centimetres);
        locale->SaveSettings();
        EXPECT_EQ(m_userSettings.Text(L"Language"), language);
    }
    EXPECT_EQ(m_userSettings.Number(L"Measurement System"), 3u);
    EXPECT_EQ(MakeLocale()->GetMeasurementSystem(), Centimetres);
}

TEST_F(DriverLocale, KeepsTheBitmapClassWhileOneLocaleLives)
{
    const auto isRegistered = [] {
        WNDCLASSW windowClass;
        return GetClassInfoW(GetModuleInstance(), L"prtbitmap", &windowClass) != FALSE;
    };
    auto first = MakeLocale(), second = MakeLocale();
    first->EnsureLoaded();
    second->EnsureLoaded();
    MakeLocale().reset();  // never loaded, so it does not count
    first.reset();
    EXPECT_TRUE(isRegistered());
    second.reset();
    EXPECT_FALSE(isRegistered());
}

TEST_F(DriverLocale, WritesLengthsAndResolutions)
{
    const struct {
        MeasurementSystem System;
        bool LeadingZero;
        int Micrometres;
        const char *Length, *Dot, *Resolution;
    } cases[] = {
        {Inches, true, 12'700, "0,50 in", "4,9 mils", "203 dpi x 300 dpi"},
        {Inches, false, -1'397, "-,06 in", "4,9 mils", "203 dpi x 300 dpi"},
        {MeasurementSystem{9}, true, 101'600, "4,00 in", "4,9 mils", "203 dpi x 300 dpi"},
        {Millimetres, true, 101'650, "101,7 mm", "0,12 mm", "8,0 dots/mm x 11,8 dots/mm"},
        {Millimetres, false, 0, ",0 mm", ",12 mm", "8,0 dots/mm x 11,8 dots/mm"},
        {Centimetres, true, INT_MIN, "-214748,36 cm", "0,12 mm", "8,0 dots/mm x 11,8 dots/mm"},
    };
    const auto locale = MakeLocale();
    for (const auto& row : cases) {
        locale->SetMeasurementSystem(row.System);
        locale->LeadingZero = row.LeadingZero;
        EXPECT_EQ(locale->FormatLength(row.Micrometres), row.Length);
        EXPECT_EQ(locale->FormatDotLength(1, 203), row.Dot);
        EXPECT_EQ(locale->FormatResolutionPair(203, 300), row.Resolution);
    }
}

TEST_F(DriverLocale, ReadsTypedLengths)
{
    const struct {
        MeasurementSystem System;
        const char* Text;
        int Micrometres;
    } cases[] = {
        {Inches, "2,5 m", 2'500},
        {Millimetres, "1 i", 25'400},
        {Inches, ".5", 12'700},
        {Centimetres, " +- 1.23456", -12'340},
        {Millimetres, "--3CM", 30'000},
        {Millimetres, "4 feet", 4'000},
        {Inches, "1001.5 mm", 25'400'000},
        {Centimetres, "-99999999999999", -25'400'000},
        {Inches, "1000.5 mm", 1'000'500},
        {Inches, "", 0},
    };
    const auto locale = MakeLocale();
    for (const auto& [system, text, micrometres] : cases) {
        locale->SetMeasurementSystem(system);
        EXPECT_EQ(locale->ParseLength(text), micrometres) << text;
    }
}

}  // namespace
