// The communication page of the status monitoring sheet.
#include "pages/driver/status/communication.h"

#include "core/page_entries.h"
#include "foundation/arithmetic.h"
#include "foundation/crc32.h"
#include "pages/driver/status/communication_ids.h"

#include <algorithm>

const PageEntry kStatusCommunicationPage{"*:STATUS/COMMUNICATION", PageProc<ppStatusMonitoring_Communication>};

namespace {

struct MillisecondRange {
    int Minimum;
    int Maximum;
};

constexpr MillisecondRange kTimeoutRange{500, 600'000};
constexpr MillisecondRange kIntervalRange{100, 10'000};

struct TimeField {
    int Id;
    MillisecondRange Range;
    int (DriverSettings::*Get)() const;
    void (DriverSettings::*Set)(int);
};

constexpr TimeField kTimeFields[] = {
    {IDC_SEND_TIMEOUT, kTimeoutRange, &DriverSettings::GetSendTimeout, &DriverSettings::SetSendTimeout},
    {IDC_RESPONSE_TIMEOUT, kTimeoutRange, &DriverSettings::GetResponseTimeout, &DriverSettings::SetResponseTimeout},
    {IDC_ACTIVE_INTERVAL, kIntervalRange, &DriverSettings::GetActivePollingInterval,
     &DriverSettings::SetActivePollingInterval},
    {IDC_IDLE_INTERVAL, kIntervalRange, &DriverSettings::GetIdlePollingInterval,
     &DriverSettings::SetIdlePollingInterval},
};

constexpr int kPollingControls[] = {
    IDC_POLLING_GROUP,       IDC_ACTIVE_INTERVAL_LABEL, IDC_ACTIVE_INTERVAL,    IDC_ACTIVE_INTERVAL_UNIT,
    IDC_IDLE_INTERVAL_LABEL, IDC_IDLE_INTERVAL,         IDC_IDLE_INTERVAL_UNIT,
};

std::set<int> GroupOf(int fieldId)
{
    const std::set timeouts{IDC_SEND_TIMEOUT, IDC_RESPONSE_TIMEOUT};
    return timeouts.contains(fieldId) ? timeouts : std::set{IDC_ACTIVE_INTERVAL, IDC_IDLE_INTERVAL};
}

}  // namespace

void ppStatusMonitoring_Communication::OnSetActive()
{
    m_staleFields = GroupOf(IDC_ACTIVE_INTERVAL);
}

// Runs at every activation too, so the page follows the mode that was chosen on the status page.
void ppStatusMonitoring_Communication::UpdateControls(bool all)
{
    for (const TimeField& field : kTimeFields) {
        if (all || m_staleFields.contains(field.Id))
            SetControlText(field.Id, OString((Settings().*field.Get)()));
    }
    m_staleFields.clear();

    if (IsRestricted())
        return EnableControls(false);
    for (const int id : kPollingControls)
        EnableControl(id, IsMonitoring());
}

CommandResult ppStatusMonitoring_Communication::OnCommand(int id, int code, LPARAM)
{
    const auto field = std::ranges::find(kTimeFields, id, &TimeField::Id);
    if (field == std::end(kTimeFields))
        return kNotHandled;
    switch (code) {
    case EN_UPDATE:
        (Settings().*field->Set)(Clamp(GetControlInt(id), field->Range.Minimum, field->Range.Maximum));
        return kHandled;
    case EN_KILLFOCUS: m_staleFields = GroupOf(id); return kHandled;
    default: return kNotHandled;
    }
}

uint32_t ppStatusMonitoring_Communication::GetStateChecksum()
{
    OCrc32 checksum;
    for (const TimeField& field : kTimeFields)
        checksum.Add((Settings().*field.Get)());
    return checksum.GetValue();
}
