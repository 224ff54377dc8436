// The dialog that sends a typed command.
#include "pages/tools/command/send_printer_command.h"

#include "core/actions.h"
#include "core/common_ids.h"
#include "core/page_entries.h"
#include "core/prtui.h"
#include "core/shared_words_ids.h"
#include "foundation/control_characters.h"
#include "foundation/fixed_text.h"
#include "pages/tools/command/send_printer_command_ids.h"
#include "pages/tools/files/file_errors.h"
#include "services/whole_file.h"
#include "toolkit/file_dialog.h"

#include <utility>

const PageEntry kSendCommandDialog{"*:^SEND_COMMAND", PageProc<ppSendPrinterCommand>};

namespace {

constexpr const char* kXpmlStart = "<xpml>";

RECT ScreenBounds(HWND window)
{
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return bounds;
}

void MoveDown(HWND control, int pixels)
{
    RECT bounds = ScreenBounds(control);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&bounds), 2);
    SetWindowPos(control, nullptr, bounds.left, bounds.top + pixels, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The dump's columns line up only in a fixed-pitch font.
void UseFixedPitch(UEdit& box)
{
    constexpr LONG kNinePointsInTwips = 180;
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_FACE | CFM_SIZE;
    format.yHeight = kNinePointsInTwips;
    SetFieldText(format.szFaceName, "Lucida Console");
    box.SetCharFormat(format, SCF_ALL);
}

}  // namespace

void ppSendPrinterCommand::Init()
{
    constexpr int kMargin = 2;

    prtpage::Init();
    m_commandBox.Attach(this, IDC_COMMAND);
    m_replyBox.Attach(this, IDC_REPLY);
    m_replyBox.SetBackgroundColor(UColor::kLightFace);
    m_replyBox.SetLeftMargin(kMargin);

    m_view.Attach(this);
    m_view.AddButton(IDC_VIEW_TEXT, ReplyView::Text);
    m_view.AddButton(IDC_VIEW_UTF8, ReplyView::Utf8);
    m_view.AddButton(IDC_VIEW_HEXADECIMAL, ReplyView::Hexadecimal);

    m_settings.Open(GetModel().GetPrinterRegistry());
    Collapse();
}

void ppSendPrinterCommand::UpdateControls(bool all)
{
    if (!all)
        return;
    m_commandBox.SetEventMask(ENM_CHANGE);
    m_view.SetValue(ReplyView::Text);
}

CommandResult ppSendPrinterCommand::OnCommand(int id, int code, LPARAM)
{
    if (code != (id == IDC_COMMAND ? EN_CHANGE : BN_CLICKED))
        return kNotHandled;

    switch (id) {
    case IDC_COMMAND: UpdateCommandBytes(); return kHandled;
    case IDC_SEND: Send(); return kHandled;
    case IDC_SEND_AND_RECEIVE: SendAndReceive(); return kHandled;
    case IDC_VIEW_TEXT:
    case IDC_VIEW_UTF8:
    case IDC_VIEW_HEXADECIMAL: ShowReply(); return kHandled;
    case IDC_CLEAR_REPLY: ClearReply(); return kHandled;
    case IDC_SAVE_REPLY: SaveReply(); return kHandled;
    default: return kNotHandled;
    }
}

// ---- Sending

void ppSendPrinterCommand::UpdateCommandBytes()
{
    const OString text = m_commandBox.GetText();
    if (text.StartsWith(kXpmlStart)) {
        // Whoever picks such a job up expects the terminator.
        m_command = ToBytes(TextBytes(text.NarrowView()));
        m_command.push_back('\0');
    } else {
        m_command = DecodeFunctionCharacterText(m_settings.GetFunctionCharacter(), text.NarrowView(), ANSI_CHARSET);
    }
}

void ppSendPrinterCommand::Send()
{
    prtstream& stream = GetOwner().GetStream();
    stream.StartDoc(GetOwner().GetActionName(Action::kSendCommand));
    stream.Write(m_command);
    stream.EndDoc();
}

void ppSendPrinterCommand::SendAndReceive()
{
    if (const std::optional<Bytes> reply =
            AsText(m_command).starts_with(kXpmlStart) ? AskPortMonitor() : AskPrinter()) {
        AppendBytes(m_reply, *reply);
        ShowReply();
    }
}

std::optional<Bytes> ppSendPrinterCommand::AskPortMonitor()
{
    // The command bytes lack the characters outside the ANSI code page, so they serve only when the notation was used.
    const OString text = m_commandBox.GetText();
    const OString request = StringToUtf8(text.StartsWith(kXpmlStart) ? text : OString(AsText(m_command)));

    Bytes reply;
    if (GetOwner().GetPortMonitorState().SendQueryWithReply(request.NarrowView(), reply, ReplyLimit::kPrinterAnswer) ==
        XpmlResult::NoAnswer)
        return std::nullopt;
    return reply;
}

std::optional<Bytes> ppSendPrinterCommand::AskPrinter()
{
    if (!GetOwner().ConnectWithRetry(*this))
        return std::nullopt;

    const OString name = LoadString(IDS_PRINTER_COMMAND_QUERY);
    prtstream& stream = GetOwner().GetStream();
    const int job = stream.BeginQueries(name);
    stream.AddQuery(name);
    stream.Write(m_command);
    stream.SendQueries();

    Bytes reply;
    if (!stream.QueryJob(name, job, GetHandle()) || !stream.GetResponse(name, reply))
        return std::nullopt;
    return reply;
}

// ---- The reply

void ppSendPrinterCommand::ShowReply()
{
    Expand();
    m_replyBox.SetText(FormatReply(m_reply, m_view.GetValue()));
    UseFixedPitch(m_replyBox);
}

void ppSendPrinterCommand::ClearReply()
{
    m_reply.clear();
    ShowReply();
}

void ppSendPrinterCommand::SaveReply()
{
    UFileDialog chooser(this);
    chooser.SetHistoryName(IDS_HISTORY_PRINTER_REPLY);
    chooser.AddFilter(IDS_FILTER_TEXT_FILES, "*.txt");
    chooser.AddFilter(IDS_FILTER_ALL_FILES, "*.*");
    if (chooser.Show(UFileDialog::Mode::Save) && !WriteHostFile(chooser.GetFileName(), m_reply))
        ShowHostWriteError(*this);
}

// ---- Folding the reply area

void ppSendPrinterCommand::Collapse()
{
    m_collapsedHeight = ScreenBounds(GetItem(IDC_REPLY_GROUP)).bottom - ScreenBounds(GetItem(IDC_COMMAND_GROUP)).bottom;
    ShowReplyArea(false);
    GrowBy(-m_collapsedHeight);
}

void ppSendPrinterCommand::Expand()
{
    if (m_collapsedHeight == 0)
        return;
    GrowBy(std::exchange(m_collapsedHeight, 0));
    ShowReplyArea(true);
}

// In the template, the area's controls run from its group box to just before OK.
void ppSendPrinterCommand::ShowReplyArea(bool show) const
{
    for (HWND control = GetItem(IDC_REPLY_GROUP); control && control != GetItem(IDOK);
         control = GetWindow(control, GW_HWNDNEXT))
        ShowWindow(control, show ? SW_SHOW : SW_HIDE);
}

void ppSendPrinterCommand::GrowBy(int pixels) const
{
    MoveDown(GetItem(IDOK), pixels);
    MoveDown(GetItem(IDHELP), pixels);
    const RECT bounds = ScreenBounds(GetHandle());
    SetWindowPos(GetHandle(), nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top + pixels,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
