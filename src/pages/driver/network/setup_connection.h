// The page for the port, the retries and the time-out with which the port monitor is reached, and for how that goes.
#pragma once

#include "comm/monitor_settings.h"
#include "core/page/prtpage.h"
#include "pages/driver/network/setup_record.h"
#include "toolkit/edit.h"

#include <array>

struct MonitorIdentity;

class ppNetworkSetup_Connection : public prtpage {
public:
    ppNetworkSetup_Connection();

protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void Apply() override;
    [[nodiscard]] uint32_t GetStateChecksum() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/NetworkSetup_Connection.html"; }

private:
    struct Field {
        int Id;
        int LabelId;
        int NetworkSetupRecord::*Value;
        SettingRange Range;
        UEdit Control{};
    };

    // The record's numbers as stored.
    void LoadValues();
    void ShowFields();
    // Asks the port monitor, and waits for its answer.
    [[nodiscard]] OString BuildConnectionReport();
    [[nodiscard]] OString DescribeServer(const MonitorIdentity& identity) const;
    [[nodiscard]] OString ReportLine(unsigned labelId, const ULocaleString& value) const;

    std::array<Field, 3> m_fields;
    UEdit m_report;
    NetworkSetupRecord* m_record = nullptr;
    bool m_fieldsDirty = false;
};
