// Tells the user that the port monitor does not answer over the network, and asks what to do about it.
#pragma once

#include "core/page/prtpage.h"
#include "toolkit/image.h"

// Ends with the id of the button pressed (core/dialogs/network_error_ids.h), or with IDCANCEL when it is closed.
class ppNetworkError : public prtpage {
public:
    static constexpr const char* kClientTemplate = "*:^NETWORK_ERROR/UI_CLIENT";
    static constexpr const char* kServerTemplate = "*:^NETWORK_ERROR/UI_SERVER";

protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/NetworkSettings.html"; }

private:
    UImage m_icon;
};
