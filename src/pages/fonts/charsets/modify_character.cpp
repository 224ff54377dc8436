// The dialog in which the user replaces one character of an encoding table.
#include "pages/fonts/charsets/modify_character.h"

#include "core/page/prtpage.h"
#include "core/page/scoped_flag.h"
#include "foundation/byte_reader.h"
#include "pages/fonts/charsets/modify_character_ids.h"
#include "toolkit/edit.h"
#include "toolkit/radio_button.h"

#include <cstdint>
#include <cwchar>

namespace {

// Keeps two edit fields, the character and its number, in step while the user types in either.
// Each keystroke updates m_character and rewrites the other field, and m_writing stops that
// rewriting from being taken for typing. The base buttons change only how the number is written.
// The opener's variable is read once at the start and written only by Apply, so Cancel leaves it
// alone.
constexpr int kCodeDigitCount = 4;

enum class NumberBase { Decimal = 10, Hexadecimal = 16 };

uint16_t ParseCharacterCode(const OString& text, NumberBase base)
{
    // Text without a leading number gives 0. Four hexadecimal digits reach FFFF at most, which
    // just fits the 16 bits.
    return static_cast<uint16_t>(std::wcstol(text.WideStr(), nullptr, static_cast<int>(base)));
}

OString FormatCharacterCode(uint16_t code, NumberBase base)
{
    // The low byte comes first in memory, so the bytes are written from last to first: the euro
    // sign gives 20AC, not AC20.
    return base == NumberBase::Decimal ? OString(int{code})
                                       : OString::FromHex(AsBytes(code), OString::ByteOrder::LastToFirst);
}

class ppModifyCharacter : public prtpage {
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM) override;
    void Apply() override { *m_target = m_character; }
    const char* GetHelpTopic() const override { return "/base/Fonts_Download.html"; }

    void TakeTypedCode();
    void TakeTypedCharacter();
    void ChangeBase(NumberBase base);
    void FilterDigits();
    void WriteQuietly(UEdit& edit, const OString& text);

    UEdit m_characterEdit;
    UEdit m_codeEdit;
    URadioButton_Data<NumberBase> m_baseButtons;
    // Belongs to the opener, which must keep it published for as long as the dialog runs.
    uint16_t* m_target = nullptr;
    uint16_t m_character = 0;
    NumberBase m_base = NumberBase::Hexadecimal;
    bool m_writing = false;
};

void ppModifyCharacter::Init()
{
    prtpage::Init();
    m_characterEdit.Attach(this, IDC_CHARACTER);
    m_codeEdit.Attach(this, IDC_CHARACTER_CODE);
    m_baseButtons.Attach(this);
    m_baseButtons.AddButton(IDC_DECIMAL, NumberBase::Decimal);
    m_baseButtons.AddButton(IDC_HEXADECIMAL, NumberBase::Hexadecimal);
    m_target = NamedObjects().Find<uint16_t>(ObjectName::kModifyCharacter);
    m_character = *m_target;
}

void ppModifyCharacter::UpdateControls(bool all)
{
    if (!all)
        return;
    m_baseButtons.SetValue(m_base);
    m_characterEdit.SetLimitText(1);
    m_codeEdit.SetLimitText(kCodeDigitCount);
    FilterDigits();
    WriteQuietly(m_characterEdit, OString(static_cast<wchar_t>(m_character)));
    WriteQuietly(m_codeEdit, FormatCharacterCode(m_character, m_base));
}

CommandResult ppModifyCharacter::OnCommand(int id, int code, LPARAM)
{
    // SetText on an edit field sends EN_UPDATE back to this method. Without this test the two
    // fields would go on rewriting each other.
    if (m_writing)
        return kNotHandled;

    // Digits are padded when the field loses the focus, not during typing, where added zeros would
    // get in the user's way: 41 then becomes 0041.
    if (id == IDC_CHARACTER_CODE && code == EN_UPDATE)
        TakeTypedCode();
    else if (id == IDC_CHARACTER_CODE && code == EN_KILLFOCUS && m_base == NumberBase::Hexadecimal)
        WriteQuietly(m_codeEdit, m_codeEdit.GetText().ZeroPadLeft(kCodeDigitCount));
    else if (id == IDC_CHARACTER && code == EN_UPDATE)
        TakeTypedCharacter();
    else if ((id == IDC_DECIMAL || id == IDC_HEXADECIMAL) && code == BN_CLICKED)
        ChangeBase(id == IDC_DECIMAL ? NumberBase::Decimal : NumberBase::Hexadecimal);
    else
        return kNotHandled;
    return kNoRefresh;
}

void ppModifyCharacter::TakeTypedCode()
{
    const OString text = m_codeEdit.GetText();
    // An emptied field is usually a step in typing a new number. The other field is emptied too,
    // but m_character keeps its last value.
    if (text.IsEmpty()) {
        WriteQuietly(m_characterEdit, {});
        return;
    }
    m_character = ParseCharacterCode(text, m_base);
    WriteQuietly(m_characterEdit, OString(static_cast<wchar_t>(m_character)));
}

void ppModifyCharacter::TakeTypedCharacter()
{
    const OString text = m_characterEdit.GetText();
    if (text.IsEmpty())
        return;
    m_character = text.GetAt(0);
    WriteQuietly(m_codeEdit, FormatCharacterCode(m_character, m_base));
}

void ppModifyCharacter::ChangeBase(NumberBase base)
{
    // The text must be read in the old base before m_base changes: 0041 in hexadecimal becomes 65
    // in decimal. Read in the new base, it would become 41.
    if (const OString text = m_codeEdit.GetText(); !text.IsEmpty())
        WriteQuietly(m_codeEdit, FormatCharacterCode(ParseCharacterCode(text, m_base), base));
    m_base = base;
    // The filter depends on m_base, so it is renewed after the change.
    FilterDigits();
}

void ppModifyCharacter::FilterDigits()
{
    m_codeEdit.SetAllowedChars(m_base == NumberBase::Decimal ? "0123456789" : "0123456789ABCDEFabcdef");
}

void ppModifyCharacter::WriteQuietly(UEdit& edit, const OString& text)
{
    // The flag has to last through SetText, because the field sends its notifications before that
    // call returns.
    const ScopedFlag writing(m_writing);
    edit.SetText(text);
}

}  // namespace

const PageEntry kModifyCharacterDialog{"*:FONTS/^DOWNLOAD/CHARACTEREDIT", PageProc<ppModifyCharacter>};
