// The stock editor.
#include "pages/pagesetup/paper/stock_editor.h"

#include "core/prtui.h"
#include "pages/pagesetup/paper/page_setup_ids.h"
#include "pages/pagesetup/paper/stock_editor_ids.h"
#include "pages/pagesetup/paper/stock_preview.h"

#include <algorithm>
#include <utility>

namespace {

// CCHFORMNAME counts the terminating null, so its 32 characters leave 31 for the name.
constexpr int kLongestStockName = CCHFORMNAME - 1;
constexpr char kReservedStockName[] = "USER";

}  // namespace

// Each row ties a control to the member of StockData that it edits, so that the loops over
// m_lengths treat all six alike. The edit objects are attached to their controls in Init.
ppPaperStock::ppPaperStock()
    : m_lengths{{{IDC_STOCK_WIDTH, &StockData::Width, {}},
                 {IDC_STOCK_HEIGHT, &StockData::Height, {}},
                 {IDC_LEFT_MARGIN, &StockData::MarginX1, {}},
                 {IDC_RIGHT_MARGIN, &StockData::MarginX2, {}},
                 {IDC_TOP_MARGIN, &StockData::MarginY1, {}},
                 {IDC_BOTTOM_MARGIN, &StockData::MarginY2, {}}}}
{}

void ppPaperStock::Init()
{
    prtpage::Init();
    m_limits = StockLimits::Of(GetModel());
    // The page edits the opener's object directly and owns neither stock. Both must be published
    // before the dialog opens and outlive it, since the other methods use m_stock unchecked.
    m_stock = NamedObjects().Find<Stock>(kStockObject);
    m_edited = NamedObjects().Find<Stock>(kEditedStockObject);

    m_name.Attach(this, IDC_STOCK_NAME);
    for (LengthField& field : m_lengths)
        field.Edit.Attach(this, field.Id);
    m_link.Attach(this, IDC_LINK_TO_PRESET);
    m_preset.Attach(this, IDC_LINKED_PRESET);
    m_presetLabel.Attach(this, IDC_LINKED_PRESET_LABEL);
    m_linkGroup.Attach(this, IDC_LINK_GROUP);
}

bool ppPaperStock::MayEdit() const
{
    // A stock of custom size can be edited in any mode; every other stock needs update mode and no
    // restriction.
    return m_stock->IsCustomSize() || (IsUpdateMode() && !IsRestricted());
}

// What the fields may change. A greyed field can still be set, and its change sent, by another program.
bool ppPaperStock::MayRename() const
{
    return MayEdit() && m_stock->IsEditable();
}

bool ppPaperStock::MayResize() const
{
    return MayEdit() && m_stock->IsCustomOrEditable();
}

void ppPaperStock::UpdateControls(bool all)
{
    if (all) {
        FillControls();
    } else if (const StockDimension left = std::exchange(m_left, nullptr)) {
        // The other fields are written only when they must be, so that the next one keeps its selection.
        for (LengthField& field : m_lengths) {
            // While a field has the focus, it may say more than the stock accepted. With a maximum
            // width of 100000, typing 150000 stores 100000, and the field shows that only once it
            // is left.
            if (field.Dimension == left || field.Edit.GetValue() != m_stock->*field.Dimension)
                field.Edit.SetValue(m_stock->*field.Dimension);
        }
    }
}

void ppPaperStock::FillControls()
{
    m_name.SetText(m_stock->GetName());
    m_name.Enable(MayRename());
    m_name.SetLimitText(kLongestStockName);
    for (LengthField& field : m_lengths) {
        field.Edit.Enable(MayResize());
        field.Edit.SetValue(m_stock->*field.Dimension);
    }
    FillPresetLink();
}

void ppPaperStock::FillPresetLink()
{
    m_preset.ResetContent();
    for (const Preset& preset : GetOwner().GetPresetList()) {
        // For a stock of custom size nothing is added, so the whole link group is hidden below,
        // just as when there are no presets of the user's own.
        if (!preset.IsBuiltIn() && !m_stock->IsCustomSize())
            m_preset.AddString(preset.GetName());
    }
    if (m_preset.GetCount() == 0) {
        for (const int id : {IDC_LINK_GROUP, IDC_LINK_TO_PRESET, IDC_LINKED_PRESET_LABEL, IDC_LINKED_PRESET})
            ShowControl(id, false);
        return;
    }

    m_link.SetCheck(m_stock->HasPreset());
    m_preset.SetCurSel(m_preset.GetItemTexts().Find(m_stock->PresetName));
    m_link.Enable(MayEdit());
    m_linkGroup.Enable(MayEdit());
    // This reads the check box, so it must follow SetCheck.
    EnableLinkedPreset();
}

void ppPaperStock::EnableLinkedPreset()
{
    const bool enable = m_link.GetCheck() && MayEdit();
    m_preset.Enable(enable);
    m_presetLabel.Enable(enable);
}

void ppPaperStock::ToggleLink()
{
    EnableLinkedPreset();
    // m_stock keeps its old link until Apply. Clearing the box and checking it again therefore
    // brings back the linked preset; a stock without a link starts with the first in the list.
    if (!m_link.GetCheck())
        m_preset.ClearSelection();
    else if (m_preset.GetCurSel() < 0)
        m_preset.SetCurSel(m_stock->HasPreset() ? m_preset.GetItemTexts().Find(m_stock->PresetName) : 0);
}

CommandResult ppPaperStock::OnCommand(int id, int code, LPARAM)
{
    if (IsRefreshing())
        return kNotHandled;
    // All notifications of the six length fields go to one handler, which learns from the table
    // entry which length is meant.
    if (const auto field = std::ranges::find(m_lengths, id, &LengthField::Id); field != m_lengths.end())
        return OnLengthNotification(*field, code);

    if (id == IDC_STOCK_NAME && code == EN_UPDATE && MayRename())
        m_stock->SetName(m_name.GetText());
    else if (id == IDC_LINK_TO_PRESET && code == BN_CLICKED)
        ToggleLink();
    else
        return kNotHandled;
    return kHandled;
}

CommandResult ppPaperStock::OnLengthNotification(LengthField& field, int code)
{
    switch (code) {
    case EN_SETFOCUS: m_marked = field.Dimension; break;
    case EN_UPDATE:
        if (!MayResize())
            return kNotHandled;
        // The limits are worked out from what all the fields say, not from the stock, so a margin
        // that gave way can recover. On a left-tracking label with a maximum of 100000 and a left
        // margin of 10000, typing a width of 95000 cuts the margin to 5000; changing the width to
        // 80000 gives it the full 10000 again.
        SetStockDimension(*m_stock, field.Dimension, ReadLengths(), m_limits);
        break;
    case EN_KILLFOCUS:
        // This waits until the field is left. The first digit of a sheet's new width may be
        // smaller than its margins, and dropping them at that point would lose them while the user
        // is still typing.
        DropOversizedMargins(*m_stock, field.Dimension);
        m_left = field.Dimension;
        break;
    default: return kNotHandled;
    }
    RepaintPicture();
    // Typing asks for no refresh, so the field is not rewritten under the user's caret. The
    // correction comes with EN_KILLFOCUS, through m_left.
    return code == EN_UPDATE ? kNoRefresh : kHandled;
}

StockData ppPaperStock::ReadLengths() const
{
    StockData typed;
    for (const LengthField& field : m_lengths)
        typed.*field.Dimension = field.Edit.GetValue();
    return typed;
}

void ppPaperStock::RepaintPicture() const
{
    // The background is not erased, because the preview copies a finished picture over the area;
    // erasing first would flicker.
    if (const HWND picture = GetItem(IDC_STOCK_PICTURE))
        InvalidateRect(picture, nullptr, FALSE);
}

bool ppPaperStock::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    // Changes of focus or selection alone need no new picture.
    if (item.CtlID != IDC_STOCK_PICTURE || !(item.itemAction & ODA_DRAWENTIRE))
        return false;
    DrawStockPreview(item.hDC, item.rcItem, *m_stock, m_marked);
    return true;
}

bool ppPaperStock::Validate()
{
    // A name that the user cannot change is not checked, as a refusal would leave no way to close
    // the dialog with OK.
    if (!m_stock->IsEditable())
        return true;

    const OString& name = m_stock->GetName();
    OString refusal;
    // Case does not matter, so "User" is refused as well.
    if (name.EqualsNoCase(kReservedStockName))
        refusal.FormatW(LoadString(IDS_STOCK_NAME_RESERVED).WideStr(), name.WideStr());
    else if (name.IsEmpty())
        refusal = LoadString(IDS_STOCK_NAME_EMPTY);
    else
        return MayTakeNamesakesPlace();

    RefuseName(refusal, true);
    return false;
}

// The list would silently replace an editable stock of the same name and kind, and refuse the name of a protected one.
bool ppPaperStock::MayTakeNamesakesPlace()
{
    // Passing m_edited keeps the stock from being stopped by the very entry that it was copied
    // from.
    const Stock* namesake = GetOwner().GetStockList().FindNamesake(*m_stock, m_edited);
    if (!namesake)
        return true;

    OString text;
    if (!StockList::MayReplace(*namesake, *m_stock)) {
        text.FormatW(LoadString(IDS_STOCK_NAME_PROTECTED).WideStr(), m_stock->GetName().WideStr());
        RefuseName(text, false);
        return false;
    }
    text.FormatW(LoadString(IDS_REPLACE_STOCK_QUESTION).WideStr(), m_stock->GetName().WideStr());
    if (MessageBox(text, IDS_STOCK_NAME_CAPTION, MB_YESNO | MB_ICONQUESTION) == IDYES)
        return true;
    RefuseName({}, false);
    return false;
}

// Without a refusal the question has been asked already. The name that the user typed stays, to be changed.
void ppPaperStock::RefuseName(const OString& refusal, bool suggestNewName)
{
    if (!refusal.IsEmpty())
        MessageBox(refusal, IDS_STOCK_NAME_CAPTION, MB_OK | (suggestNewName ? 0 : MB_ICONEXCLAMATION));
    if (suggestNewName)
        m_name.SetText(IDS_NEW_STOCK_NAME);
    // The whole name is selected, so that typing replaces it.
    m_name.SetSel(0, -1);
    m_name.SetFocus();
}

void ppPaperStock::Apply()
{
    // The link is stored only on OK, while the name and the lengths reach m_stock as they are
    // typed. An unchecked box stores an empty name, which removes the link.
    m_stock->PresetName = m_link.GetCheck() ? m_preset.GetSelectedText() : OString();
    prtpage::Apply();
}
