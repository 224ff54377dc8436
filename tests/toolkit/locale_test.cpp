// Resource look-ups through real libraries, and the preparing of templates.
#include "toolkit/locale.h"

#include "support/test_files.h"
#include "toolkit/control.h"
#include "toolkit/dialog_template.h"
#include "toolkit/test_dialog.h"

namespace {

using namespace std::string_view_literals;

// Like the driver's locale, it works from temporary copies that it adds on first use.
class GermanLocale : public ULocale {
public:
    GermanLocale()
    {
        for (const char* language : {"deu", "enu"})
            std::filesystem::copy_file(TestLibrary(language), Copy(language));
    }

    static std::filesystem::path Copy(const std::string& language) { return ScratchFolder() / (language + ".tmp"); }

    // Each look-up in the sources begins with this.
    int Searches = 0;

    void EnsureLoaded() override
    {
        ++Searches;
        if (std::exchange(m_loaded, true))
            return;
        for (const char* language : {"absent", "deu", "enu"})
            AddSource(std::make_unique<ULocaleSource_DLL>(Copy(language).wstring(), ULocaleSource_DLL::kDeleteFile));
    }

private:
    bool m_loaded = false;
};

Bytes Words(std::wstring_view words)
{
    return ToBytes(TextBytes(words));
}

TEST(Locale, FallsBackToEnglishAndDeletesItsCopies)
{
    {
        GermanLocale locale;
        EXPECT_EQ(locale.LoadString(IDS_STOCK), L"Etikettengr\u00F6\u00DFe");
        EXPECT_EQ(locale.LoadString(IDS_ENGLISH_ONLY), "Ribbon");
        EXPECT_EQ(locale.LoadString(IDS_FIRST), "First");
        EXPECT_EQ(locale.LoadString(IDS_MISSING), "");
        EXPECT_NE(locale.LoadDialogTemplate("*:TEST/^CONTROLS"), nullptr);
        EXPECT_EQ(GetMenuItemCount(UniqueMenu(locale.LoadMenu("*:TEST/MENU")).Get()), 1);
        EXPECT_NE(locale.LoadIcon(IDI_SAMPLE), nullptr);

        unsigned size = 7;
        EXPECT_EQ(locale.LoadDialogTemplate("*:NONE", &size), nullptr);
        EXPECT_EQ(size, 7u);
        EXPECT_EQ(locale.LoadMenu("*:NONE"), nullptr);
        EXPECT_EQ(locale.LoadIcon(1), nullptr);
    }
    EXPECT_TRUE(std::filesystem::is_empty(ScratchFolder()));
}

TEST(Locale, PreparesATemplateOnceWithTheShellFontAndUnicodeRichEdits)
{
    GermanLocale locale;
    unsigned size = 0;
    const DLGTEMPLATE* prepared = locale.LoadDialogTemplate("*:TEST/^TRANSLATED", &size);
    const int searches = locale.Searches;
    EXPECT_EQ(locale.LoadDialogTemplate("*:TEST/^TRANSLATED"), prepared);
    EXPECT_EQ(locale.Searches, searches);
    EXPECT_EQ(size % 4, 0u);

    // The title, then 9 points, weight 700, italic and character set 1, and the face.
    const std::wstring_view words(reinterpret_cast<const wchar_t*>(prepared), size / 2);
    EXPECT_NE(words.find(L"Gr\u00F6\u00DFe\0\x0009\x02BC\x0101MS Shell Dlg\0"sv), words.npos);

    LoadLibraryW(L"riched20.dll");
    const UniqueWindow dialog(CreateDialogIndirectParamW(nullptr, prepared, nullptr, nullptr, 0));
    UControl richEdit;
    richEdit.SetHandle(GetDlgItem(dialog.Get(), IDC_RICH));
    EXPECT_EQ(richEdit.GetClassName(), "RichEdit20W");
}

TEST(DialogTemplate, RealignsTheControlsOfAClassicTemplate)
{
    // DS_SETFONT and the rest of the header; menu 5; no class; title "T"; 8 points.
    const std::wstring start(L"\x40\0\0\0\1\0\0\0\0\xFFFF\5\0T\0\x8"sv);
    Bytes classic = Words(start + std::wstring(L"Ab\0RICHEDIT20a\0RichEdit20AX\0"sv));
    FixDialogTemplate(classic, L"Face 5");
    EXPECT_EQ(classic, Words(start + std::wstring(L"Face 5\0RichEdit20W\0RichEdit20AX\0\0"sv)));

    FixDialogTemplate(classic, L"Odd");
    EXPECT_EQ(classic, Words(start + std::wstring(L"Odd\0\0RichEdit20W\0RichEdit20AX\0\0"sv)));
}

TEST(DialogTemplate, LeavesOneWithoutAFontOrCutShortAlone)
{
    for (const auto words :
         {L"\0\0\0\0\1\0\0\0\0\0\0\0RichEdit20A\0\0\0"sv, L"\x40\0\0\0\1\0\0\0\0\0\0\0\x8Ta"sv, L""sv}) {
        Bytes bytes = Words(words);
        FixDialogTemplate(bytes, L"MS Shell Dlg");
        EXPECT_EQ(bytes, Words(words));
    }
}

TEST(Locale, ReadsEachRegionalSettingOnce)
{
    ULocale american;
    EXPECT_EQ(american.GetMeasurementSystem(), MeasurementSystem::Inches);
    EXPECT_TRUE(american.UsesLeadingZero());
    EXPECT_EQ(american.GetDecimalSeparator(), ".");
    EXPECT_EQ(american.GetThousandSeparator(), ",");

    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, L"0");
    const ScopeExit restore([] { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, L"1"); });
    EXPECT_EQ(american.GetMeasurementSystem(), MeasurementSystem::Inches);
    EXPECT_EQ(ULocale().GetMeasurementSystem(), MeasurementSystem::Millimetres);
}

}  // namespace
