// The page that switches TCP off, or gives an address to use in place of the print server's name.
#pragma once

#include "core/page/prtpage.h"
#include "foundation/string.h"
#include "pages/driver/network/setup_record.h"

class ppNetworkSetup_Advanced : public prtpage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void Apply() override;
    [[nodiscard]] uint32_t GetStateChecksum() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/NetworkSetup_Advanced.html"; }

private:
    // The record's switches and address as stored.
    void LoadValues();
    [[nodiscard]] bool UsesOwnAddress() const { return m_record->OverridesAddress && !m_record->TcpDisabled; }
    CommandResult ToggleTcp();
    CommandResult ToggleOverride();
    CommandResult TakeAddress();

    NetworkSetupRecord* m_record = nullptr;
    OString m_serverName;
};
