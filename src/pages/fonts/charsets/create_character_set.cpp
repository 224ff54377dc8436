// The dialog in which the user names a new custom character set.
#include "pages/fonts/charsets/create_character_set.h"

#include "core/page/prtpage.h"
#include "fonts/charsets/custom_char_set_list.h"
#include "pages/fonts/charsets/character_set.h"
#include "pages/fonts/charsets/character_set_ids.h"
#include "toolkit/edit.h"

namespace {

// The page takes its result string and the list of existing sets from the named objects, and uses
// both without a null test, so the caller must publish them before the dialog opens. Validate
// refuses a name that cannot be stored and asks before one that is taken; Apply then hands over
// the name as typed.
class ppCreateCharacterSet : public prtpage {
    void Init() override;
    void UpdateControls(bool) override { EnableControl(IDOK, !m_name.GetText().IsEmpty()); }
    CommandResult OnCommand(int id, int code, LPARAM) override;
    bool Validate() override;
    void Apply() override { *m_result = m_name.GetText(); }
    const char* GetHelpTopic() const override { return "/base/CreateCharacterSet.html"; }

    UEdit m_name;
    OString* m_result = nullptr;
    const CustomCharSetList* m_sets = nullptr;
};

void ppCreateCharacterSet::Init()
{
    prtpage::Init();
    m_result = NamedObjects().Find<OString>(ObjectName::kCustomCharSetName);
    m_sets = NamedObjects().Find<CustomCharSetList>(ObjectName::kCustomCharSets);
    m_name.Attach(this, IDC_NEW_SET_NAME);
    m_name.SetLimitText(ppCharacterSet::GetLongestName(*this));
}

CommandResult ppCreateCharacterSet::OnCommand(int id, int code, LPARAM)
{
    // Nothing is stored here: UpdateControls, Validate and Apply each read the field anew.
    return id == IDC_NEW_SET_NAME && code == EN_UPDATE ? kHandled : kNotHandled;
}

bool ppCreateCharacterSet::Validate()
{
    const OString name = m_name.GetText();
    if (!ppCharacterSet::CanStoreUnder(*this, name)) {
        MessageBox(IDS_SET_NAME_TOO_LONG, IDS_CHARACTER_SET_WARNING_CAPTION, MB_ICONERROR);
        m_name.SetFocus();
        return false;
    }
    // The list is searched for the name that MakeCustomName forms, not for the typed text. The
    // question comes only when a set is found, and a refusal keeps the dialog open.
    return m_sets->FindByName(ppCharacterSet::MakeCustomName(*this, name)) == kNotFound ||
           ppCharacterSet::ConfirmReplaceSet(*this, name);
}

}  // namespace

const PageEntry kCreateCharacterSetDialog{"*:FONTS/^CHARACTERSET/CREATE", PageProc<ppCreateCharacterSet>};
