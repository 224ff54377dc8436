// The dialog in which the user types a command, sends it to the printer and reads the reply.
#pragma once

#include "core/page/prtpage.h"
#include "foundation/byte_reader.h"
#include "pages/tools/command/reply_text.h"
#include "settings/driver_settings.h"
#include "toolkit/edit.h"
#include "toolkit/radio_button.h"

#include <optional>

// The text may use the function-character notation. One that starts with "<xpml>" is taken literally, and its reply
// comes from the port monitor. The reply area stays folded away until there is something to show.
class ppSendPrinterCommand : public prtpage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/SendPrinterCommand.html"; }

private:
    void UpdateCommandBytes();
    void Send();
    void SendAndReceive();
    [[nodiscard]] std::optional<Bytes> AskPortMonitor();
    [[nodiscard]] std::optional<Bytes> AskPrinter();

    void ShowReply();
    void ClearReply();
    void SaveReply();

    void Collapse();
    void Expand();
    void ShowReplyArea(bool show) const;
    void GrowBy(int pixels) const;

    UEdit m_commandBox;
    UEdit m_replyBox;
    URadioButton_Data<ReplyView> m_view;

    DriverSettings m_settings;
    Bytes m_command;
    Bytes m_reply;              // all that has arrived since the last Clear
    int m_collapsedHeight = 0;  // pixels taken from the dialog; 0 while the reply area shows
};
