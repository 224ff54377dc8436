// The dialog behind prtui::RunQueryProgress: follows a query that the port monitor is working on.
#pragma once

#include "core/page/prtpage.h"
#include "foundation/string.h"
#include "foundation/string_array.h"
#include "toolkit/control.h"

#include <optional>
#include <string>

// Ends with IDOK once every request has completed. Closing it before that cancels the query.
class ppQueryProgress : public prtpage {
public:
    static constexpr const char* kTemplate = "*:^QUERY_PROGRESS";
    // The named object that the caller publishes: an OString.
    static constexpr const char* kQueryIdName = "QueryID";

protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    [[nodiscard]] bool QueryCancel() override;
    void OnClose() override;
    void OnTimer(UINT id) override;

private:
    void LoadRequests();
    void PollStatus();
    void OfferRetry();
    void UpdateProgress();
    void PostClose() const;

    [[nodiscard]] std::string MakeQueryElement(const char* attribute, const char* value) const;
    // Each gives nothing when the monitor does not answer.
    [[nodiscard]] std::optional<OString> AskMonitor(const std::string& message) const;
    [[nodiscard]] std::optional<OStringArray> AskEachRequest(const char* property) const;
    void SendQueryAction(const char* action) const;

    UText m_requestName;
    UText m_progressText;
    OString m_progressTemplate;  // "%1" is the number of the request in work, "%2" their count

    OString m_queryId;
    OStringArray m_requestIds;
    OStringArray m_requestNames;
    int m_pending = 0;
    int m_shown = -1;  // the request whose name is shown
    bool m_done = false;

    DWORD m_started = 0;
    DWORD m_lastUpdate = 0;
    int m_ticks = 0;
    bool m_busy = false;  // the timer goes on while the retry message is open
};
