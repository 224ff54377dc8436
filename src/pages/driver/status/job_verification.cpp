// The job verification page of the status monitoring sheet.
#include "pages/driver/status/job_verification.h"

#include "core/page_entries.h"
#include "core/prtui.h"
#include "foundation/crc32.h"
#include "pages/driver/status/job_verification_ids.h"

#include <algorithm>

const PageEntry kJobVerificationPage{"*:STATUS/JOB_VERIFICATION", PageProc<ppStatusMonitoring_JobVerification>};

namespace {

struct PortKind {
    const char* Type;
    uint16_t Bit;
};

constexpr PortKind kPortKinds[] = {
    {PortType::kSerial, PortBit::kSerial}, {PortType::kParallel, PortBit::kParallel}, {PortType::kUsb, PortBit::kUsb},
    {PortType::kTcpIp, PortBit::kTcpIp},   {"FIREWIRE", PortBit::kFireWire},
};

}  // namespace

void ppStatusMonitoring_JobVerification::Init()
{
    StatusSheetPage::Init();
    m_canVerify = PortAllowsVerification();
    if (m_canVerify)
        IncludeJobWithPages();
}

bool ppStatusMonitoring_JobVerification::PortAllowsVerification() const
{
    const uint32_t excluded = GetModel().GetNoVerifyCompletePorts() >> PortBit::kNoVerifyShift;
    if (excluded == 0)
        return true;
    const OString type = GetOwner().GetPortMonitorState().GetPortType();
    return std::ranges::none_of(
        kPortKinds, [&](const PortKind& kind) { return (excluded & kind.Bit) && type.EqualsNoCase(kind.Type); });
}

// Verifying every page verifies the job.
void ppStatusMonitoring_JobVerification::IncludeJobWithPages() const
{
    if (Settings().GetVerifyPageComplete() && !Settings().GetVerifyJobComplete())
        Settings().SetVerifyJobComplete(true);
}

// Runs at every activation too, so the page follows the mode that was chosen on the status page.
void ppStatusMonitoring_JobVerification::UpdateControls(bool)
{
    const bool verifiesPages = m_canVerify && Settings().GetVerifyPageComplete();
    const bool verifiesJobs = m_canVerify && Settings().GetVerifyJobComplete();
    SetCheck(IDC_VERIFY_JOB, verifiesJobs || verifiesPages);
    SetCheck(IDC_VERIFY_PAGE, verifiesPages);

    if (!m_canVerify || IsRestricted())
        return EnableControls(false);
    EnableControl(IDC_VERIFY_JOB, IsMonitoring() && !verifiesPages);
    EnableControl(IDC_VERIFY_PAGE, IsMonitoring());
}

CommandResult ppStatusMonitoring_JobVerification::OnCommand(int id, int code, LPARAM)
{
    if (code != BN_CLICKED)
        return kNotHandled;
    switch (id) {
    case IDC_VERIFY_JOB: Settings().SetVerifyJobComplete(IsChecked(id)); return kHandled;
    case IDC_VERIFY_PAGE:
        Settings().SetVerifyPageComplete(IsChecked(id));
        IncludeJobWithPages();
        return kHandled;
    default: return kNotHandled;
    }
}

uint32_t ppStatusMonitoring_JobVerification::GetStateChecksum()
{
    OCrc32 checksum;
    checksum.Add(Settings().GetVerifyJobComplete());
    checksum.Add(Settings().GetVerifyPageComplete());
    return checksum.GetValue();
}
