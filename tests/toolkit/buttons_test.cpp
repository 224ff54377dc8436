// Radio groups, menus and pop buttons.
#include "foundation/geometry.h"
#include "toolkit/menu.h"
#include "toolkit/pop_button.h"
#include "toolkit/radio_button.h"
#include "toolkit/test_dialog.h"

namespace {

using RadioGroup = DialogTest;
using Menu = DialogTest;

ORect FrameOf(HWND window)
{
    ORect frame;
    GetWindowRect(window, &frame);
    return frame;
}

TEST_F(RadioGroup, MapsButtonsToValues)
{
    URadioButton_Data<int> group;
    group.Attach(this);
    group.AddButton(IDC_FIRST_RADIO, 0);
    EXPECT_EQ(group.AddButton(IDC_MISSING, 9), 1);
    group.AddButton(IDC_SECOND_RADIO, 2);
    group.AddButton(IDC_THIRD_RADIO, 1);

    group.SetValue(1);
    group.SetValue(7);
    EXPECT_TRUE(IsDlgButtonChecked(GetHandle(), IDC_THIRD_RADIO));
    SendMessageW(GetItem(IDC_SECOND_RADIO), BM_CLICK, 0, 0);
    EXPECT_EQ(group.GetValue(), 2);
    group.SetSelectedIndex(5);
    EXPECT_EQ(group.GetSelectedIndex(), -1);
    EXPECT_EQ(group.GetValue(), 0);

    group.Enable(false);
    group.EnableButton(2, true);
    group.ShowButton(9, false);
    EXPECT_FALSE(IsWindowEnabled(GetItem(IDC_THIRD_RADIO)));
    EXPECT_TRUE(IsWindowEnabled(GetItem(IDC_SECOND_RADIO)));
}

TEST_F(Menu, EditsItemsAndDestroysOnlyWhatItOwns)
{
    const HMENU handle = m_locale.LoadMenu("*:TEST/MENU");
    {
        UMenu bar;
        bar.Attach(handle, true);
        EXPECT_EQ(bar.GetSubMenu(1), nullptr);
        UMenu& file = *bar.GetSubMenu(0);
        EXPECT_EQ(bar.GetSubMenu(0), &file);

        file.CheckItem(IDM_CLOSE, true);
        file.EnableItem(1, false, true);
        file.DeleteItem(IDM_OPEN);
        file.SetItemText(0, "Shut", true);
        EXPECT_EQ(file.GetItemText(IDM_CLOSE), "Shut");
        EXPECT_EQ(GetMenuState(file.GetHandle(), IDM_CLOSE, MF_BYCOMMAND), UINT{MF_CHECKED | MF_GRAYED});
        file.AppendItem("", 0);
        EXPECT_TRUE(GetMenuState(file.GetHandle(), 1, MF_BYPOSITION) & MF_SEPARATOR);

        UMenu().Attach(handle, false);
        EXPECT_TRUE(IsMenu(handle));
    }
    EXPECT_FALSE(IsMenu(handle));
}

class PopButton : public DialogTest {
protected:
    PopButton()
    {
        m_first.CreateMenu(UPopButton::Placement::Below).AppendItem("&Open", IDM_OPEN);
        m_second.CreateMenu(UPopButton::Placement::Right).AppendItem("&Close", IDM_CLOSE);
    }

    static OPoint CornerOf(HWND menu) { return {FrameOf(menu).left, FrameOf(menu).top}; }
    [[nodiscard]] bool WasSent(int command) const { return std::ranges::count(m_commands, command, &Command::Id); }

    Attached<UPopButton> m_first{this, IDC_FIRST_POP};
    Attached<UPopButton> m_second{this, IDC_SECOND_POP};
    const ORect m_firstFrame = FrameOf(m_first.GetHandle());
    const ORect m_secondFrame = FrameOf(m_second.GetHandle());
};

TEST_F(PopButton, OpensItsMenuBelowOnTheSpaceBar)
{
    OPoint corner;
    m_onMenuIdle = [&](HWND menu) {
        corner = CornerOf(menu);
        PostMessageW(GetHandle(), WM_CHAR, 'o', 0);
    };
    m_first.Send(WM_KEYDOWN, VK_SPACE);
    EXPECT_TRUE(m_first.Send(BM_GETSTATE) & BST_PUSHED);
    m_first.Send(WM_KEYUP, VK_SPACE);
    PumpMessages();
    EXPECT_EQ(corner, OPoint(m_firstFrame.left, m_firstFrame.bottom));
    EXPECT_TRUE(WasSent(IDM_OPEN));
}

TEST_F(PopButton, SwitchesToTheSiblingUnderThePointer)
{
    std::vector<OPoint> corners;
    m_onMenuIdle = [&](HWND menu) {
        if (corners.empty() || corners.back() != CornerOf(menu))
            corners.push_back(CornerOf(menu));
        if (corners.size() == 1)
            SetCursorPos(m_secondFrame.left + 5, m_secondFrame.top + 5);
        else
            PostMessageW(GetHandle(), WM_CHAR, 'c', 0);
    };
    m_first.Send(WM_LBUTTONDOWN, MK_LBUTTON);
    PumpUntil([&] { return WasSent(IDM_CLOSE); });
    EXPECT_EQ(corners, (std::vector<OPoint>{{m_firstFrame.left, m_firstFrame.bottom},
                                            {m_secondFrame.right, m_secondFrame.top}}));
}

TEST_F(PopButton, IsNotReopenedByTheClickThatClosedItsMenu)
{
    int idles = 0;
    m_onMenuIdle = [&](HWND) {
        EndMenu();
        if (++idles == 1)
            PostMessageW(m_first.GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    };
    m_first.ShowMenu();
    PumpMessages();
    EXPECT_EQ(idles, 1);
}

TEST_F(PopButton, HoldsTheMouseOnlyWhileHotAndIgnoresAClickWithoutAMenu)
{
    m_first.Send(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(GetCapture(), m_first.GetHandle());
    m_first.Send(WM_MOUSEMOVE, 0, MAKELPARAM(-5, 5));
    EXPECT_EQ(GetCapture(), nullptr);

    m_first.SetMenu(nullptr, UPopButton::Placement::Below);
    m_first.Send(WM_LBUTTONDOWN, MK_LBUTTON);
    EXPECT_FALSE(m_first.HasFocus());
}

}  // namespace
