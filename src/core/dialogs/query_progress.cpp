// Polls the port monitor for the requests of a query, and shows how far they are.
#include "core/dialogs/query_progress.h"

#include "comm/port_monitor_state.h"
#include "comm/xpml_messages.h"
#include "core/dialogs/query_progress_ids.h"
#include "core/page/scoped_flag.h"
#include "core/prtui.h"
#include "toolkit/window_placement.h"

namespace {

constexpr UINT kProgressTimer = 1;
constexpr UINT kTickMilliseconds = 100;
constexpr int kTicksPerPoll = 5;

// In milliseconds, so that the dialog can be read and does not merely flash.
constexpr DWORD kShortestTimeOpen = 1000;
constexpr DWORD kPauseAfterLastUpdate = 200;

// Any other status means completed.
enum RequestStatus { kRequestWaiting = 0, kRequestRunning = 1, kRequestFailed = 4 };

}  // namespace

bool prtui::RunQueryProgress(HWND parent, const OString& queryId)
{
    OString id = queryId;
    const auto published = NamedObjects().Publish(ppQueryProgress::kQueryIdName, id);
    return RunModalDialog(parent, ppQueryProgress::kTemplate, PageProc<ppQueryProgress>) == IDOK;
}

// The base's Init is left out on purpose: Cancel must work whatever the device mode is.
void ppQueryProgress::Init()
{
    CenterWindow(GetHandle(), GetVisibleParent(GetHandle()));
    if (const auto* queryId = NamedObjects().Find<OString>(kQueryIdName))
        m_queryId = *queryId;

    m_requestName.Attach(this, IDC_REQUEST_NAME);
    m_progressText.Attach(this, IDC_PROGRESS_TEXT);
    m_progressTemplate = m_progressText.GetText();
    m_requestName.SetText(L"");
    m_progressText.SetText(L"");

    LoadRequests();
    m_started = m_lastUpdate = GetTickCount();
    SetTimer(kProgressTimer, kTickMilliseconds);
}

void ppQueryProgress::LoadRequests()
{
    if (const auto list = AskMonitor(MakeQueryElement("get", "requests"))) {
        m_requestIds = SplitString(OString(*list).TrimRight("\r\n"), "\r\n");
        m_pending = m_requestIds.GetCount();
        m_requestNames = AskEachRequest("name").value_or(OStringArray());
        SetProgressRange(IDC_PROGRESS_BAR, 0, m_requestIds.GetCount());
        SetProgressPos(IDC_PROGRESS_BAR, 0);
    }
    if (m_requestIds.IsEmpty() || m_requestIds.GetCount() != m_requestNames.GetCount())
        PostClose();
}

void ppQueryProgress::UpdateControls(bool all)
{
    if (!all)
        return;
    PollStatus();
    UpdateProgress();
}

void ppQueryProgress::OnTimer(UINT id)
{
    if (id != kProgressTimer)
        return;
    ++m_ticks;
    if (!m_busy && !m_done) {
        const ScopedFlag busy(m_busy);
        if (m_ticks % kTicksPerPoll == 0)
            PollStatus();
        UpdateProgress();
        m_lastUpdate = GetTickCount();
    }

    const DWORD now = GetTickCount();
    if (m_done && now - m_started >= kShortestTimeOpen && now - m_lastUpdate >= kPauseAfterLastUpdate)
        PostClose();
}

void ppQueryProgress::PollStatus()
{
    const std::optional<OStringArray> statuses = AskEachRequest("status");
    if (!statuses || statuses->GetCount() < m_requestIds.GetCount())
        return;

    bool anyFailed = false;
    m_pending = 0;
    for (int index = 0; index < m_requestIds.GetCount(); ++index) {
        const int status = (*statuses)[index].ToInt();
        anyFailed |= status == kRequestFailed;
        if (status == kRequestWaiting || status == kRequestRunning || status == kRequestFailed)
            ++m_pending;
    }
    m_done = m_pending == 0;
    if (anyFailed)
        OfferRetry();
}

void ppQueryProgress::OfferRetry()
{
    if (MessageBox(IDS_QUERY_FAILED, GetPrinterName(), MB_RETRYCANCEL | MB_ICONWARNING) == IDRETRY)
        SendQueryAction("retry");
    else
        PostClose();
}

// The names advance by one request at a time, even when several completed at once.
void ppQueryProgress::UpdateProgress()
{
    const int count = m_requestIds.GetCount();
    const int completed = count - m_pending;
    if (m_shown >= completed) {
        SetProgressPos(IDC_PROGRESS_BAR, completed);
        return;
    }

    SetProgressPos(IDC_PROGRESS_BAR, ++m_shown);
    if (m_shown >= m_requestNames.GetCount())
        return;
    OString progress = m_progressTemplate;
    progress.Replace("%1", OString(m_shown + 1));
    progress.Replace("%2", OString(count));
    m_requestName.SetText(m_requestNames[m_shown]);
    m_progressText.SetText(progress);
}

CommandResult ppQueryProgress::OnCommand(int id, int code, LPARAM)
{
    if (id != IDC_CANCEL_QUERY || code != BN_CLICKED)
        return kNotHandled;
    PostClose();
    return kHandled;
}

// Esc takes the way of the Cancel button, so that the monitor hears of it.
bool ppQueryProgress::QueryCancel()
{
    PostClose();
    return false;
}

void ppQueryProgress::PostClose() const
{
    PostMessageW(GetHandle(), WM_CLOSE, 0, 0);
}

void ppQueryProgress::OnClose()
{
    KillTimer(kProgressTimer);
    if (!m_done)
        SendQueryAction("cancel");
    EndDialog(m_done ? IDOK : IDCANCEL);
}

std::string ppQueryProgress::MakeQueryElement(const char* attribute, const char* value) const
{
    return "<query" + XpmlAttribute("id", m_queryId) + XpmlAttribute(attribute, value) + " />";
}

// The entity has the monitor end its reply with a nul.
std::optional<OString> ppQueryProgress::AskMonitor(const std::string& message) const
{
    Bytes reply;
    if (GetOwner().GetPortMonitorState().SendQueryWithReply(message + "&#0;", reply, ReplyLimit::kRequestList) ==
        XpmlResult::NoAnswer)
        return std::nullopt;
    return StringFromUtf8(AsText(reply));
}

std::optional<OStringArray> ppQueryProgress::AskEachRequest(const char* property) const
{
    std::string batch;
    for (const OString& requestId : m_requestIds) {
        batch += batch.empty() ? "<request" : ";<request";
        batch += XpmlAttribute("query", m_queryId) + XpmlAttribute("id", requestId) + XpmlAttribute("get", property);
        batch += " />";
    }
    const std::optional<OString> reply = AskMonitor(batch);
    return reply ? std::optional(SplitString(*reply, ";")) : std::nullopt;
}

void ppQueryProgress::SendQueryAction(const char* action) const
{
    GetOwner().GetPortMonitorState().SendQuery(MakeQueryElement("action", action));
}
