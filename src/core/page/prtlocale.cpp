// The choice of language, its resource libraries and its help file.
#include "core/page/prtlocale.h"

#include "core/page/activation_context.h"
#include "core/page/bitmap_control.h"
#include "core/page/known_languages.h"
#include "core/page/language_ids.h"
#include "foundation/code_pages.h"
#include "model/printer_model.h"
#include "services/file.h"
#include "services/module.h"
#include "services/resource_file.h"
#include "services/system_library.h"
#include "settings/printer_registry.h"
#include "toolkit/locale_source.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kLanguageKey = "UserSettings:Language";
constexpr const char* kMeasurementSystemKey = "UserSettings:Measurement System";
constexpr const char* kBaseLibraryStem = "base";
// Languages are compared and stored with this length, and the buffer in QuerySystemLanguage is one
// longer for the nul.
constexpr int kLanguageCodeLength = 3;

// The ANSI code pages that have the copyright, trademark and registered signs.
constexpr unsigned kFirstCodePageWithSymbols = 1250;
constexpr unsigned kLastCodePageWithSymbols = 1258;

// The first row that matches in any case, or null when the table lacks the code, so callers must
// test the result. It points into kKnownLanguages and is not to be freed.
const KnownLanguage* FindLanguage(const OString& code)
{
    const auto found =
        std::ranges::find_if(kKnownLanguages, [&](const KnownLanguage& row) { return code.EqualsNoCase(row.Code); });
    return found != std::end(kKnownLanguages) ? found : nullptr;
}

bool IsEnglish(const OString& language)
{
    return language.EqualsNoCase(LanguageCode::kEnglish);
}

OString QuerySystemLanguage()
{
    char abbreviation[kLanguageCodeLength + 1]{};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, abbreviation, sizeof abbreviation);
    return LanguageCodeToWindowsAbbreviation(abbreviation);
}

// Makes the window classes that the templates name available.
void StartControlClasses()
{
    // Held to the end of the function, so that everything below is started and registered while
    // the context is in force.
    const ActivationContextGuard context;
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&controls);
    LoadSystemLibrary(L"riched20.dll").Release();  // never freed: the host may come to rely on its classes too
    RegisterBitmapControlClass();
}

}  // namespace

prtlocale::~prtlocale()
{
    // The class is registered only on the way through Init, so a locale that was never asked for
    // anything has nothing to unregister.
    if (m_initialized)
        UnregisterBitmapControlClass();
}

void prtlocale::EnsureLoaded()
{
    if (m_initialized)
        return;
    // Set before Init runs, so that a call which comes back here from within Init returns at once
    // instead of starting over.
    m_initialized = true;
    Init();
}

void prtlocale::Init()
{
    StartControlClasses();

    const PrinterRegistry& store = m_model->GetPrinterRegistry();
    m_systemLanguage = QuerySystemLanguage();
    m_measurementSystem = static_cast<MeasurementSystem>(store.GetDWord(kMeasurementSystemKey, 0));
    m_configuredLanguage = store.GetString(kLanguageKey, LanguageCode::kSystem).Left(kLanguageCodeLength);

    // Only the language in use falls back to English. m_configuredLanguage keeps the user's
    // choice, so SaveSettings does not replace it. With "sys" configured and "deu" from Windows,
    // ResolveLanguage gives "deu"; if that has no library, "enu" is loaded and "sys" stays stored.
    const OString language = IsLanguageAvailable(ResolveLanguage()) ? ResolveLanguage() : LanguageCode::kEnglish;
    m_helpFilePath = GetHelpFilePath(language, true);
    AddLibraries(language);
    // English comes second because it only fills gaps. When it is the language in use, a second
    // round would add the same libraries twice.
    if (!IsEnglish(language))
        AddLibraries(LanguageCode::kEnglish);
}

// Windows loads libraries only from disk, so each is extracted to a temporary file.
void prtlocale::AddLibraries(const OString& language)
{
    OResourceFile* archive = m_model->GetResourceFile();
    // Each language has up to two libraries. For "deu" the first entry is "base-r[deu].dll", and
    // the second has the model code in place of "base".
    for (const char* stem : {kBaseLibraryStem, m_model->GetModelCode()}) {
        const OString file = OFile::GetTempFileName("cv#");
        // On success the source is told to delete the file. Otherwise it is deleted here, and the
        // locale does without that library.
        if (archive->ExtractToFile(GetResourceLibraryName(stem, language), file, OResourceFile::kTemporary))
            AddSource(std::make_unique<ULocaleSource_DLL>(file, ULocaleSource_DLL::kDeleteFile));
        else
            OFile::Delete(file);
    }
}

void prtlocale::SaveSettings()
{
    // Without this, a locale that had not been used yet would overwrite the stored choices with
    // its empty initial members.
    EnsureLoaded();
    const PrinterRegistry& store = m_model->GetPrinterRegistry();
    store.SetString(kLanguageKey, m_configuredLanguage);
    store.SetDWord(kMeasurementSystemKey, static_cast<uint32_t>(m_measurementSystem));
}

OString prtlocale::GetConfiguredLanguage()
{
    EnsureLoaded();
    return m_configuredLanguage;
}

// The configured language, with the system's in place of LanguageCode::kSystem.
OString prtlocale::ResolveLanguage() const
{
    return m_configuredLanguage.EqualsNoCase(LanguageCode::kSystem) ? m_systemLanguage : m_configuredLanguage;
}

void prtlocale::WarnLanguageChange(HWND parent, const OString& language)
{
    EnsureLoaded();
    const KnownLanguage* known = FindLanguage(language);
    // There is no question for a language that the table lacks, one that needs no script of its
    // own, or the one Windows uses. Any answer but OK leaves the configured language as it was.
    if (known && known->NeedsOwnScript && language == known->Code && language != m_systemLanguage) {
        const OString caption = LoadString(known->NameId);
        if (MessageBoxW(parent, LoadString(IDS_LANGUAGE_WARNING).WideStr(), caption.WideStr(), MB_OKCANCEL) != IDOK)
            return;
    }
    // Only the member changes. The libraries and the help file stay those that Init chose, and
    // nothing is stored until SaveSettings.
    m_configuredLanguage = language.Left(kLanguageCodeLength);
}

bool prtlocale::IsLanguageAvailable(const OString& language) const
{
    // Init falls back to English, so it counts as available without a look at the archive.
    if (IsEnglish(language))
        return true;
    if (const KnownLanguage* known = FindLanguage(language); known && !IsValidCodePage(known->CodePage))
        return false;
    // A language that the table lacks gets here too and depends on its library alone. The model's
    // library is not asked for, since the base one decides.
    const OString library = GetResourceLibraryName(kBaseLibraryStem, language);
    return m_model->GetResourceFile()->GetResourceNames().Contains(library, false);
}

unsigned prtlocale::GetLanguageCodePage()
{
    EnsureLoaded();
    const KnownLanguage* known = FindLanguage(ResolveLanguage());
    return known ? known->CodePage : 0;
}

bool prtlocale::CanShowSymbols()
{
    const unsigned codePage = GetLanguageCodePage();
    // An unknown language has code page 0, which lies below the range and so gets the plain
    // letters. Code page 1252 gets the signs, 932 gets "(C)".
    return codePage >= kFirstCodePageWithSymbols && codePage <= kLastCodePageWithSymbols;
}

const wchar_t* prtlocale::GetCopyrightSymbol()
{
    return CanShowSymbols() ? L"\u00A9" : L"(C)";
}

const wchar_t* prtlocale::GetTrademarkSymbol()
{
    return CanShowSymbols() ? L"\u2122" : L"(TM)";
}

const wchar_t* prtlocale::GetRegisteredSymbol()
{
    return CanShowSymbols() ? L"\u00AE" : L"(R)";
}

OString prtlocale::GetResourceLibraryName(const OString& stem, const OString& language)
{
    return stem + "-r[" + language + "].dll";
}

OString prtlocale::GetHelpFilePath(const OString& language, bool fallback) const
{
    const OString edition = OString(m_model->GetOemCode()).Mid(1);
    OString path = GetDriverDirectory() + "\\" + m_model->GetModelCode() + edition + language + ".chm";
    // The second call has the fallback switched off, so this goes one level deep at most. The
    // English path is returned whether or not the file exists.
    if (fallback && !IsEnglish(language) && !OFile::Exists(path))
        return GetHelpFilePath(LanguageCode::kEnglish, false);
    return path;
}

// Chosen once by Init, so help stays in the language in use even after another one has been
// configured.
OString prtlocale::GetHelpFilePath()
{
    EnsureLoaded();
    return m_helpFilePath;
}
