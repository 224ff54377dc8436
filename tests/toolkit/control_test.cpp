// Binding controls to windows, routing their messages, and accelerators.
#include "toolkit/control.h"

#include "platform/handles.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/list_view.h"
#include "toolkit/test_dialog.h"

#include <memory>

namespace {

using Control = DialogTest;

// Attaches control objects to the windows of a test dialog and checks text, lifetime, message
// routing and accelerators. The dialog fixture records commands in m_commands and passes
// notifications to m_onNotify, so a test can see what reached the dialog after the control had its
// turn.
TEST_F(Control, TakesTextsByNumberOrLiterally)
{
    Attached<UText> label(this, IDC_LABEL);
    label.SetText(IDS_STOCK);
    EXPECT_EQ(label.GetText(), "Stock");
    label.SetText(L"\u03A9 17");
    EXPECT_EQ(label.GetText(), L"\u03A9 17");
    // An unknown number clears the label; the previous text must not stay.
    label.SetText(IDS_MISSING);
    EXPECT_EQ(label.GetText(), "");
    EXPECT_EQ(FindControl(IDC_LABEL), &label);
}

TEST_F(Control, IsHarmlessWithoutAWindow)
{
    Attached<UComboBox> combo(this, IDC_MISSING);
    Attached<UListView> view(this, IDC_MISSING);
    const HWND focus = GetFocus();
    // Passing a null window to the system's SetFocus would take the focus away from the window
    // that has it.
    combo.SetFocus();
    EXPECT_EQ(GetFocus(), focus);
    // A message sent to no window yields 0, which would look like a valid first index, so -1 has
    // to come from the wrapper.
    EXPECT_EQ(combo.AddString("a"), -1);
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_TRUE(view.GetSelectedIndices().empty());
}

TEST_F(Control, AndItsWindowMayEndInEitherOrder)
{
    auto edit = std::make_unique<Attached<UEdit>>(this, IDC_EDIT);
    // Setting a range gives the edit an up-down control, so the object ends with a companion
    // window to deal with.
    edit->SetRange(0, 9);
    edit.reset();
    EXPECT_EQ(GetItem(IDC_EDIT), nullptr);
    EXPECT_EQ(FindControl(IDC_EDIT), nullptr);

    Attached<UText> label(this, IDC_LABEL);
    // Here the window goes first, and the label's destructor later runs without one.
    DestroyWindow(label.GetHandle());
    EXPECT_FALSE(label.IsValid());
}

TEST_F(Control, CanBeAttachedAgainOrToAWindowOfItsOwn)
{
    UEdit edit;
    edit.SetHandle(GetItem(IDC_EDIT));
    edit.Attach(this, 0);
    edit.Attach(this, IDC_EDIT);
    edit.SetAllowedChars("a");
    edit.Send(WM_CHAR, 'a');
    edit.Send(WM_CHAR, 'b');
    EXPECT_EQ(edit.GetText(), "a");
}

TEST_F(Control, SeesANotificationBeforeItsDialog)
{
    struct Answering : UControl {
        // The assignment yields 42, which converts to true and marks the notification as handled.
        bool OnNotify(const NMHDR&, LRESULT& result) override { return (result = 42); }
    };
    Attached<Answering> control(this, IDC_LABEL);
    LRESULT resultSeen = 0;
    // The dialog's handler still runs after the control has answered, and finds the answer already
    // stored as the message result.
    m_onNotify = [&](const NMHDR&) { resultSeen = GetWindowLongPtrW(GetHandle(), DWLP_MSGRESULT); };
    NMHDR header{control.GetHandle(), IDC_LABEL, NM_CLICK};
    SendMessageW(GetHandle(), WM_NOTIFY, IDC_LABEL, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(resultSeen, 42);
}

TEST_F(Control, FiresAnAcceleratorOnlyForItsExactKeys)
{
    Attached<UEdit> edit(this, IDC_EDIT);
    edit.SetRefusedChars("x");
    AddAccelerator(FVIRTKEY | FCONTROL, VK_F3, IDM_OPEN);
    AddAccelerator(FVIRTKEY, VK_F4, IDM_CLOSE);
    AddAccelerator(0, 'x', IDM_CLOSE);

    const auto commandsFor = [&](std::vector<BYTE> held, UINT message, WPARAM key) {
        // The modifiers are pressed for real, because the key message itself does not say which
        // are held. They are released before the queue is pumped, and the commands are read after
        // that, since an accelerator may post its command.
        for (const BYTE modifier : held)
            keybd_event(modifier, 0, 0, 0);
        m_commands.clear();
        edit.Send(message, key);
        for (const BYTE modifier : held)
            keybd_event(modifier, 0, KEYEVENTF_KEYUP, 0);
        PumpMessages();
        return m_commands;
    };
    // A WM_COMMAND from an accelerator carries notification code 1 and no control handle.
    EXPECT_EQ(commandsFor({VK_CONTROL}, WM_KEYDOWN, VK_F3), (std::vector{Command{IDM_OPEN, 1, 0}}));
    EXPECT_EQ(commandsFor({}, WM_SYSKEYDOWN, VK_F4), (std::vector{Command{IDM_CLOSE, 1, 0}}));
    EXPECT_TRUE(commandsFor({VK_CONTROL, VK_SHIFT}, WM_KEYDOWN, VK_F3).empty());
    EXPECT_TRUE(commandsFor({}, WM_KEYDOWN, VK_F3).empty());
    EXPECT_TRUE(commandsFor({}, WM_CHAR, 'x').empty()) << "the edit refused it first";
}

}  // namespace
