// The page on which the encodings of the printer's fonts are put in order of preference.
#include "core/page/prtpage.h"
#include "core/page_entries.h"
#include "foundation/crc32.h"
#include "foundation/string_array.h"
#include "model/printer_model.h"
#include "pages/fonts/font_ids.h"
#include "pages/fonts/settings/encoding_display_name.h"
#include "pages/fonts/settings/encoding_ids.h"
#include "pages/fonts/settings/encoding_properties.h"
#include "toolkit/drag_drop_list_view.h"
#include "toolkit/menu.h"
#include "toolkit/radio_button.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace {

// Lets the rows of the list view themselves hold the order while the page is open. LoadOrder fits
// the stored order to the model and fills the rows, the move commands rearrange them, and Apply
// reads them back. The rule is kept in m_rule. Registry values are written only by Apply, and
// StoreOrder compares checksums to tell whether the order has changed since it was last read or
// stored.
constexpr const char* kEncodingOrderKey = "Settings:Fonts/Encoding";  // missing: the model's order
constexpr const char* kCodePageRuleKey = "Settings:Fonts/Code Page Select Logic";
constexpr const char* kEncodingColumnsKey = "UserSettings:Font Encoding/Column Widths";
// One width for each column that SetUpColumns inserts. The registry holds them as the raw bytes of
// ints, so the element type here must be that of the vector in Apply.
constexpr std::array kDefaultEncodingColumns{80, 200};

// Only the rendering library gives the rules a meaning.
constexpr int kFirstCodePageRule = 0;
constexpr int kSecondCodePageRule = 1;

constexpr int kMoveCommands[] = {IDM_MOVE_ENCODING_TO_TOP, IDM_MOVE_ENCODING_UP, IDM_MOVE_ENCODING_DOWN,
                                 IDM_MOVE_ENCODING_TO_BOTTOM};

uint32_t OrderChecksum(const OStringArray& encodings)
{
    OCrc32 checksum;
    checksum.Add(encodings);
    return checksum.GetValue();
}

class ppFontEncoding : public prtpage {
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    CommandResult OnNotify(int id, UINT code, NMHDR& header) override;
    void Apply() override;
    const char* GetHelpTopic() const override { return "/base/Encoding.html"; }

    void SetUpColumns();
    void LoadOrder();
    void StoreOrder();
    void FillList(const OStringArray& encodings);
    void RestoreDefaults();
    // Nothing when the command cannot move the selected row.
    [[nodiscard]] std::optional<int> FindMoveTarget(int command) const;
    void MoveSelection(int command);
    void ShowContextMenu();
    void ShowProperties();

    UDragDropListView m_list;
    URadioButton_Data<int> m_ruleButtons;
    UMenu m_contextMenu;
    int m_rule = kFirstCodePageRule;
    OStringArray m_modelOrder;
    // Of the order as last read from the registry or left by Apply; of the model's order when none
    // was stored.
    uint32_t m_savedOrderChecksum = 0;
    // Set by RestoreDefaults and cleared by Apply. Moving a row afterwards does not clear it,
    // which is why StoreOrder also compares the order with the model's.
    bool m_restored = false;
};

void ppFontEncoding::Init()
{
    prtpage::Init();
    m_list.Attach(this, IDC_ENCODING_LIST);
    m_contextMenu.Attach(GetLocale()->LoadMenu("*:FONTS/ENCODING/CONTEXT"), true);
    m_ruleButtons.Attach(this);
    m_ruleButtons.AddButton(IDC_FIRST_CODE_PAGE_RULE, kFirstCodePageRule);
    m_ruleButtons.AddButton(IDC_SECOND_CODE_PAGE_RULE, kSecondCodePageRule);

    SetUpColumns();
    LoadOrder();
    m_rule = GetRegistry().GetDWord(kCodePageRuleKey, kFirstCodePageRule);
}

void ppFontEncoding::SetUpColumns()
{
    m_list.InsertColumn(LoadString(IDS_LABEL_CODE_PAGE).TrimRight(':'));
    m_list.InsertColumn(IDS_DESCRIPTION);
    m_list.SetFullRowSelect();

    // Starts as a copy of the defaults, over which the stored widths are read.
    auto widths = kDefaultEncodingColumns;
    GetRegistry().GetBinary(kEncodingColumnsKey, widths.data(), sizeof widths);
    m_list.SetColumnWidths(widths);
}

// A stored order that no longer fits the model then differs from the saved one, so that Apply corrects it.
void ppFontEncoding::LoadOrder()
{
    m_modelOrder = GetModel().GetAvailableEncodings();
    OStringArray order;
    GetRegistry().GetStringArray(kEncodingOrderKey, order);
    if (order.IsEmpty())
        order = m_modelOrder;
    // Must be taken before the two steps below change the order, or a correction would go
    // unnoticed and never be stored.
    m_savedOrderChecksum = OrderChecksum(order);

    constexpr bool kCaseSensitive = false;
    // With B, X, A stored and A, B, C from the model, this step drops X and the next adds C.
    order.Intersect(m_modelOrder, kCaseSensitive);
    order.Union(m_modelOrder, kCaseSensitive);
    FillList(order);
}

void ppFontEncoding::FillList(const OStringArray& encodings)
{
    m_list.DeleteAllItems();
    for (const OString& encoding : encodings)
        m_list.AddItem(encoding + "\t" + EncodingDisplayName(*this, encoding));
}

void ppFontEncoding::UpdateControls(bool)
{
    // The list is left alone: it holds the order itself, and filling it again would undo the
    // user's moves.
    m_ruleButtons.SetValue(m_rule);
}

CommandResult ppFontEncoding::OnCommand(int id, int code, LPARAM)
{
    // Commands from the context menu pass this test as well, since their notification code is 0,
    // the value of BN_CLICKED.
    if (code != BN_CLICKED)
        return kNotHandled;
    switch (id) {
    case IDM_ENCODING_PROPERTIES: ShowProperties(); break;
    case IDM_MOVE_ENCODING_TO_TOP:
    case IDM_MOVE_ENCODING_UP:
    case IDM_MOVE_ENCODING_DOWN:
    case IDM_MOVE_ENCODING_TO_BOTTOM: MoveSelection(id); break;
    case IDC_RESTORE_ENCODINGS: RestoreDefaults(); break;
    case IDC_FIRST_CODE_PAGE_RULE:
    case IDC_SECOND_CODE_PAGE_RULE: m_rule = m_ruleButtons.GetValue(); break;
    default: return kNotHandled;
    }
    return kHandled;
}

CommandResult ppFontEncoding::OnNotify(int id, UINT code, NMHDR&)
{
    if (id != IDC_ENCODING_LIST)
        return kNotHandled;
    switch (code) {
    case NM_RCLICK: ShowContextMenu(); return kHandled;
    case NM_DBLCLK: ShowProperties(); return kHandled;
    default: return kNotHandled;
    }
}

void ppFontEncoding::RestoreDefaults()
{
    FillList(m_modelOrder);
    m_rule = kFirstCodePageRule;
    m_restored = true;
}

std::optional<int> ppFontEncoding::FindMoveTarget(int command) const
{
    const int row = m_list.GetSelectedIndex();
    const int lastRow = m_list.GetItemCount() - 1;
    const bool upwards = command == IDM_MOVE_ENCODING_TO_TOP || command == IDM_MOVE_ENCODING_UP;
    // Without a selection the row is negative. A row already at the end it would move towards has
    // no target either, which also keeps the results below inside the list.
    if (row < 0 || row == (upwards ? 0 : lastRow))
        return std::nullopt;
    // For row 2 of five the targets are 0 to the top, 1 up, 3 down and 4 to the bottom.
    if (upwards)
        return command == IDM_MOVE_ENCODING_UP ? row - 1 : 0;
    return command == IDM_MOVE_ENCODING_DOWN ? row + 1 : lastRow;
}

void ppFontEncoding::MoveSelection(int command)
{
    const std::optional<int> target = FindMoveTarget(command);
    if (!target)
        return;
    const int row = m_list.GetSelectedIndex();
    // The texts have to be read before the row is deleted.
    const OString texts = m_list.GetItemTexts(row).Join("\t");
    m_list.DeleteItem(row);
    // The target is the row's final place, so it needs no correction for the deletion: moving row
    // 1 of four down deletes it and inserts at 2, just after the row that was below it.
    m_list.InsertItem(*target, texts);
    // The inserted row is a new one, and selecting it lets the user repeat the move.
    m_list.SelectOnly(*target);
    m_list.EnsureVisible(*target);
}

void ppFontEncoding::ShowContextMenu()
{
    UMenu* menu = m_contextMenu.GetSubMenu(0);
    if (!menu)
        return;
    menu->EnableItem(IDM_ENCODING_PROPERTIES, m_list.GetSelectedIndex() >= 0);
    // Uses the same test as the move itself, so the menu enables just the commands that would have
    // an effect.
    for (const int command : kMoveCommands)
        menu->EnableItem(command, FindMoveTarget(command).has_value());

    const DWORD position = GetMessagePos();
    // The casts to short keep the sign. On a monitor to the left of the primary one, a low word of
    // 65436 means -100.
    menu->TrackPopup(TPM_RIGHTBUTTON, static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position)),
                     GetHandle());
}

void ppFontEncoding::ShowProperties()
{
    const int row = m_list.GetSelectedIndex();
    if (row < 0)
        return;
    OStringArray names = m_list.GetItemTexts(row);
    // The dialog works on the local names, which outlive the publication because they are declared
    // before it. They are not copied back into the list.
    const auto published = NamedObjects().Publish(ObjectName::kEncodingProperties, names);
    RunModalDialog(kEncodingPropertiesDialog);
}

void ppFontEncoding::Apply()
{
    StoreOrder();
    const std::vector<int> widths = m_list.GetColumnWidths();
    GetRegistry().SetBinary(kEncodingColumnsKey, AsBytes(std::span(widths)));
    GetRegistry().SetDWord(kCodePageRuleKey, m_rule);
    prtpage::Apply();
}

void ppFontEncoding::StoreOrder()
{
    const OStringArray order = m_list.GetAllItemTexts();
    const uint32_t checksum = OrderChecksum(order);
    // Without the stored key the page follows the model's order, even if that changes later. The
    // key is therefore deleted only after a restore; an order that the user arranged to equal the
    // model's is stored like any other.
    if (m_restored && checksum == OrderChecksum(m_modelOrder))
        GetRegistry().Delete(kEncodingOrderKey, false);
    else if (checksum != m_savedOrderChecksum)
        GetRegistry().SetStringArray(kEncodingOrderKey, order);
    m_restored = false;
    // Makes a second Apply without further changes write no order.
    m_savedOrderChecksum = checksum;
}

}  // namespace

const PageEntry kFontEncodingPage{"*:FONTS/^FONT_OPTIONS/ENCODING", PageProc<ppFontEncoding>};
