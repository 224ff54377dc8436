// The printer options dialog.
#include "family/pages/printer_options.h"

#include "family/pages/printer_options_ids.h"

namespace {

constexpr const char* kSendPageSizeKey = "Settings:Send Page Size Information";

}  // namespace

void ppPrinterOptions::Init()
{
    prtpage::Init();
    m_keepPageSize.Attach(this, IDC_KEEP_PAGE_SIZE);
    m_keepPageSize.SetCheck(!GetRegistry().GetBool(kSendPageSizeKey, true));
}

void ppPrinterOptions::UpdateControls(bool all)
{
    if (all && IsRestricted()) {
        m_keepPageSize.Enable(false);
        EnableControl(IDC_KEEP_PAGE_SIZE_NOTE, false);
    }
}

void ppPrinterOptions::Apply()
{
    if (!IsRestricted())
        GetRegistry().SetBool(kSendPageSizeKey, !m_keepPageSize.GetCheck());
    prtpage::Apply();
}
