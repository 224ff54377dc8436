// The regional options page.
#include "pages/driver/administration/regional_options.h"

#include "core/page/known_languages.h"
#include "core/page_entries.h"
#include "foundation/crc32.h"
#include "foundation/fixed_text.h"
#include "pages/driver/administration/regional_options_ids.h"
#include "services/command_line.h"

#include <array>
#include <bit>

const PageEntry kRegionalOptionsPage{"*:DRIVER/REGIONAL_OPTIONS", PageProc<ppRegional>};

namespace {

using LanguageLetters = std::array<char, sizeof(uint32_t)>;

uint32_t PackLanguage(const OString& code)
{
    LanguageLetters letters{};
    SetFieldText(letters, code);
    return std::bit_cast<uint32_t>(letters);
}

OString UnpackLanguage(uint32_t packed)
{
    return TextOfField(std::bit_cast<LanguageLetters>(packed));
}

}  // namespace

void ppRegional::Init()
{
    prtpage::Init();
    m_languageList.Attach(this, IDC_LANGUAGE);
    m_measurementList.Attach(this, IDC_MEASUREMENT_SYSTEM);
    m_language = GetLocale()->GetConfiguredLanguage();
    m_measurementSystem = GetLocale()->GetConfiguredMeasurementSystem();
}

void ppRegional::UpdateControls(bool)
{
    if (m_languageList.NeedsFilling())
        FillLanguageList();
    if (m_languageList.NeedsSelection())
        m_languageList.SelectData(PackLanguage(m_language));
    if (m_measurementList.NeedsFilling())
        FillMeasurementList();
    if (m_measurementList.NeedsSelection())
        m_measurementList.SetCurSel(static_cast<int>(m_measurementSystem));
}

// The system's language, English, and then the others by name.
void ppRegional::FillLanguageList()
{
    m_languageList.ResetContent();
    for (const KnownLanguage& language : kKnownLanguages) {
        if (language.NameId != IDS_LANGUAGE_ENGLISH && GetLocale()->IsLanguageAvailable(language.Code))
            m_languageList.InsertSorted(language.NameId, PackLanguage(language.Code));
    }
    m_languageList.InsertString(0, IDS_SAME_AS_WINDOWS, PackLanguage(LanguageCode::kSystem));
    m_languageList.InsertString(1, IDS_LANGUAGE_ENGLISH, PackLanguage(LanguageCode::kEnglish));
}

void ppRegional::FillMeasurementList()
{
    m_measurementList.ResetContent();
    for (const int name :
         {IDS_SAME_AS_WINDOWS, IDS_MEASURE_IN_INCHES, IDS_MEASURE_IN_MILLIMETRES, IDS_MEASURE_IN_CENTIMETRES})
        m_measurementList.AddString(name);
}

CommandResult ppRegional::OnCommand(int id, int code, LPARAM)
{
    switch (id) {
    case IDC_LANGUAGE: return code == CBN_SELCHANGE ? SelectLanguage() : kNotHandled;
    case IDC_MEASUREMENT_SYSTEM: return code == CBN_SELCHANGE ? SelectMeasurementSystem() : kNotHandled;
    case IDC_WINDOWS_REGIONAL_OPTIONS: return code == BN_CLICKED ? OpenWindowsOptions() : kNotHandled;
    default: return kNotHandled;
    }
}

CommandResult ppRegional::SelectLanguage()
{
    m_language = UnpackLanguage(m_languageList.GetSelectedData());
    return kHandled;
}

CommandResult ppRegional::SelectMeasurementSystem()
{
    m_measurementSystem = static_cast<MeasurementSystem>(m_measurementList.GetCurSel());
    return kHandled;
}

CommandResult ppRegional::OpenWindowsOptions()
{
    RunSystemProgram(SystemPrograms::kRunDll, "shell32.dll,Control_RunDLL intl.cpl,,0", SW_SHOWNORMAL);
    return kHandled;
}

void ppRegional::Apply()
{
    prtlocale& locale = *GetLocale();
    locale.WarnLanguageChange(GetHandle(), m_language);
    locale.SetMeasurementSystem(m_measurementSystem);
    locale.SaveSettings();
    prtpage::Apply();
}

uint32_t ppRegional::GetStateChecksum()
{
    OCrc32 checksum;
    checksum.Add(PackLanguage(m_language));
    checksum.Add(m_measurementSystem);
    return checksum.GetValue();
}
