// The moves that all legs of the tour are made of.
#include "tour/guide.h"

#include "common/text.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

bool IsUsable(const OpenDialog& dialog, int control)
{
    return dialog.IsVisible(control) && dialog.IsEnabled(control);
}

// Runs as the action of the guide's user interface, while the guide works the sheet that it opens.
void ShowSheet(const Tour& tour, Guide::Start start)
{
    if (start == Guide::Start::Preferences)
        LoadedDriver::ShowPreferences(tour.Printer.Name, {}, DM_UPDATE);
    else
        tour.Driver.ShowProperties(tour.Printer.Name);
}

// A list view would track the real mouse after a button message, so its notification is sent in its place.
void SendRightClick(HWND control)
{
    wchar_t className[MAX_PATH] = {};
    GetClassNameW(control, className, std::size(className));
    if (std::wstring_view(className) == WC_LISTVIEWW) {
        NMITEMACTIVATE click{.hdr = {control, static_cast<UINT_PTR>(GetDlgCtrlID(control)), UINT(NM_RCLICK)}};
        SendMessageW(GetParent(control), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
        return;
    }
    // Other controls are clicked in the middle: an area of 200 by 100 gives the point (100, 50).
    // Pending painting is finished first.
    RECT area;
    GetClientRect(control, &area);
    UpdateWindow(control);
    SendMessageW(control, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(area.right / 2, area.bottom / 2));
}

}  // namespace

// The action refers to the tour instead of copying it, so the tour must outlive the guide.
Guide::Guide(const Tour& tour, Start start, std::string area)
    : m_tour(tour), m_area(std::move(area)), m_ui([&tour, start] { ShowSheet(tour, start); })
{}

// The title must match exactly. If the page is missing, the sheet stays open on the page it was
// on.
std::optional<OpenDialog> Guide::TurnTo(const std::wstring& page)
{
    const OpenDialog sheet = m_ui.WaitForDialog();
    if (!std::ranges::count(sheet.PageTitles(), page))
        return std::nullopt;
    sheet.SelectPage(page);
    return sheet;
}

bool Guide::Press(const OpenDialog& dialog, int button)
{
    if (!IsUsable(dialog, button))
        return false;
    dialog.Click(button);
    return true;
}

// A command that is disabled is not chosen, but its menu is still dismissed, as an open menu would
// block the moves that follow.
bool Guide::Choose(const OpenDialog& dialog, int button, int command)
{
    if (!Press(dialog, button))
        return false;
    const OpenMenu menu = m_ui.WaitForMenu();
    const bool offered = menu.IsEnabled(command);
    offered ? menu.Choose(command) : menu.Dismiss();
    return offered;
}

// Selects the first item that begins with the text, so rows that carry more after the name are
// found too. False leaves the selection as it was.
bool Guide::Pick(const OpenDialog& dialog, int list, const std::wstring& start)
{
    if (!IsUsable(dialog, list))
        return false;
    const std::vector<std::wstring> items = dialog.Items(list);
    const auto item = std::ranges::find_if(items, [&](const std::wstring& text) { return text.starts_with(start); });
    if (item == items.end())
        return false;
    dialog.Select(list, static_cast<int>(item - items.begin()));
    return true;
}

bool Guide::Fill(const OpenDialog& dialog, int field, const std::wstring& text)
{
    if (!IsUsable(dialog, field))
        return false;
    dialog.Type(field, text);
    return true;
}

OpenMenu Guide::RightClick(const OpenDialog& dialog, int control)
{
    // The click goes through Perform and the menu is awaited separately, since a window may not
    // return from the message until its menu has closed.
    m_ui.Perform([window = dialog.Control(control)] { SendRightClick(window); });
    return m_ui.WaitForMenu();
}

// Waits for a dialog that shows the control, runs the steps and makes sure that the dialog is
// closed afterwards. A message box also ends the wait, so a refusal is noticed at once and not as
// a timeout.
void Guide::Enter(int control, const Steps& steps)
{
    const OpenDialog dialog =
        m_ui.WaitFor([=](const OpenDialog& open) { return open.IsMessageBox() || open.IsVisible(control); },
                     "a dialog with control " + std::to_string(control));
    if (dialog.IsMessageBox()) {
        // Being denied access is expected and skips the steps. Any other message stops the tour,
        // with its text in the exception.
        if (dialog.Title() != L"Access Denied")
            throw std::runtime_error("unexpected message: " + ToUtf8(dialog.Message()));
        // Only the first refusal that this guide meets is shown; later ones are just closed.
        if (!std::exchange(m_wasRefused, true))
            Stop("access-denied", dialog.Window());
        return Close(dialog, IDOK);
    }
    steps(dialog);
    // Steps may have closed the dialog themselves. Otherwise Cancel is preferred, so that a visit
    // changes nothing, and OK serves where there is no Cancel.
    if (dialog.IsOpen())
        Close(dialog, dialog.IsVisible(IDCANCEL) ? IDCANCEL : IDOK);
}

// The picture is taken after the steps, so these must leave the dialog open.
void Guide::Visit(const std::string& name, int control, const Steps& steps)
{
    Enter(control, [&](const OpenDialog& dialog) {
        if (steps)
            steps(dialog);
        Show(name, dialog);
    });
}

// Suits only a button that closes the dialog directly. If it raises a question first, the wait
// would hold up the answer.
void Guide::Close(const OpenDialog& dialog, int button)
{
    dialog.Click(button);
    dialog.WaitUntilClosed();
}

void Guide::Show(const std::string& name, const OpenDialog& dialog)
{
    // A window is disabled while a modal dialog is open over it, and may remain so for a moment
    // after that closes.
    WaitUntil([&] { return IsWindowEnabled(dialog.Window()); }, "the way to " + name + " to be free");
    // Without a window manager, nothing activates a window that has no owner.
    m_ui.Perform([window = dialog.Window()] { SetForegroundWindow(window); });
    Stop(name, dialog.Window());
}

void Guide::ShowPage(const std::string& name, const OpenDialog& sheet)
{
    const std::string page = NameFrom(OpenDialog(m_ui, sheet.CurrentPage()).Title());
    Show(name.empty() ? page : name + '-' + page, sheet);
}

void Guide::ShowAllPages(const std::string& name, const OpenDialog& sheet)
{
    for (const std::wstring& title : sheet.PageTitles()) {
        sheet.SelectPage(title);
        ShowPage(name, sheet);
    }
}

// The menu is gone afterwards, so a caller that wants to choose from it must open it again.
void Guide::Show(const std::string& name, const OpenMenu& menu)
{
    Stop(name + "-menu", menu.Window());
    menu.Dismiss();
}

void Guide::ShowMenu(const std::string& name, const OpenDialog& dialog, int button)
{
    if (Press(dialog, button))
        Show(name, m_ui.WaitForMenu());
}

void Guide::ShowMessage(const std::string& name, int answer)
{
    // The box must have been raised by an earlier step. The answer is the button that closes it.
    const OpenDialog box = m_ui.WaitForMessageBox();
    Stop(name + "-message", box.Window());
    Close(box, answer);
}

std::string Guide::NameFrom(const std::wstring& title)
{
    std::string name;
    // Letters and digits become lower case, and each run of other characters becomes one dash:
    // "EAN-13" gives "ean-13". The characters are unsigned because isalnum is undefined for the
    // negative values that UTF-8 bytes could otherwise have.
    for (const unsigned char character : ToUtf8(title)) {
        if (std::isalnum(character))
            name += static_cast<char>(std::tolower(character));
        else if (!name.ends_with('-'))
            name += '-';
    }
    return name;
}

void Guide::Stop(const std::string& name, HWND window) const
{
    // Every picture passes through here, so all names begin with the guide's area: "page" in the
    // area "fonts" becomes "fonts-page".
    m_tour.AtStop(m_area + '-' + name, window);
}
