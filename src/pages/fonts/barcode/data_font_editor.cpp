// What the bar-code and RFID font editors share: the name, the code page, the adjustment and the option flag.
#include "pages/fonts/barcode/data_font_editor.h"

#include "core/prtui.h"
#include "pages/fonts/barcode/choice_list.h"
#include "pages/fonts/barcode/data_font_code_pages.h"
#include "pages/fonts/barcode/data_font_editor_ids.h"
#include "pages/fonts/duplicate_name.h"

#include <utility>

namespace {

// Shows the shared fields of a data font and writes each change straight into the working copy
// that a derived editor supplies. A full UpdateControls fills the controls, OnCommand takes the
// user's changes, and Validate settles the name before it calls WriteBack. An empty name stands
// for the default text, both on the screen and when the font is stored.
constexpr int kDataFontNameLimit = 20;

Choices AdjustmentChoices()
{
    return {{IDS_ADJUSTMENT_MINUS_20, -20},
            {IDS_ADJUSTMENT_MINUS_10, -10},
            {IDS_ADJUSTMENT_NONE, 0},
            {IDS_ADJUSTMENT_PLUS_10, 10},
            {IDS_ADJUSTMENT_PLUS_20, 20}};
}

}  // namespace

void DataFontEditor::UpdateControls(bool all)
{
    if (all)
        FillSharedControls();
    // The exchange stands first so that the flag is cleared even when all is true. The name is
    // rewritten only after the field was left, because the default text would otherwise come back
    // as soon as the user emptied the field to type a new name.
    if (std::exchange(m_nameLeft, false) || all)
        SetControlText(m_nameFieldId, GetNameOrDefault());
    if (IsRestricted())
        EnableControls(false);
}

void DataFontEditor::FillSharedControls()
{
    const DataFont& font = GetWorkingCopy();
    SetTextLimit(m_nameFieldId, kDataFontNameLimit);
    SetCheck(IDC_DATA_FONT_OPTION, font.GetOptionFlag());
    FillCodePageCombo(*this, IDC_DATA_FONT_CODE_PAGE, font.GetCodePage());
    FillChoices(*this, IDC_DATA_FONT_ADJUSTMENT, AdjustmentChoices(), font.Attributes.Adjustment);
}

CommandResult DataFontEditor::OnCommand(int id, int code, LPARAM)
{
    if (id == m_nameFieldId)
        return OnNameCommand(code);

    if (id == IDC_DATA_FONT_CODE_PAGE && code == CBN_SELCHANGE)
        ChooseCodePage();
    else if (id == IDC_DATA_FONT_ADJUSTMENT && code == CBN_SELCHANGE)
        GetWorkingCopy().Attributes.Adjustment = static_cast<int16_t>(GetChosenValue(*this, id));
    else if (id == IDC_DATA_FONT_OPTION && code == BN_CLICKED)
        GetWorkingCopy().SetOptionFlag(IsChecked(id));
    else
        return kNotHandled;
    return kHandled;
}

CommandResult DataFontEditor::OnNameCommand(int code)
{
    switch (code) {
    case EN_UPDATE: GetWorkingCopy().SetNameQuoted(GetControlText(m_nameFieldId)); return kNoRefresh;
    // The next UpdateControls reads the flag and shows the default name if the field was left
    // empty.
    case EN_KILLFOCUS: m_nameLeft = true; return kHandled;
    default: return kNotHandled;
    }
}

void DataFontEditor::ChooseCodePage()
{
    const unsigned codePage = GetChosenValue(*this, IDC_DATA_FONT_CODE_PAGE);
    DataFont& font = GetWorkingCopy();
    font.SetCodePage(codePage);
    // The character set is derived from the code page, so the two must change together.
    font.Attributes.CharacterSet = CodePageToDataFontCharset(codePage);
}

bool DataFontEditor::Validate()
{
    // The controls of a restricted page are disabled, so it is accepted without a name check and
    // without WriteBack.
    if (IsRestricted())
        return true;

    const OString name = GetNameOrDefault();
    if (const DataFont* other = FindOtherFont(name)) {
        if (!ConfirmReplaceFont(*this, name)) {
            SetFocus(GetItem(m_nameFieldId));
            return false;
        }
        GetOwner().GetDataFontList().Remove(other);
    }
    // Until now an empty name was replaced on the screen only; here the default goes into the
    // working copy too.
    GetWorkingCopy().SetNameQuoted(name);
    WriteBack();
    return true;
}

OString DataFontEditor::GetNameOrDefault()
{
    const OString& name = GetWorkingCopy().GetName();
    return name.IsEmpty() ? LoadString(m_defaultNameId) : name;
}

const DataFont* DataFontEditor::FindOtherFont(const OString& name) const
{
    for (const DataFont& font : GetOwner().GetDataFontList()) {
        // The edited font is recognised by its address, so keeping its own name is no clash. Names
        // that differ only in case count as the same.
        if (&font != &GetEditedFont() && font.GetName().EqualsNoCase(name))
            return &font;
    }
    return nullptr;
}
