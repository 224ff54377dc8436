// The Driver Options page.
#include "pages/pagesetup/advanced/driver_options.h"

#include "core/prtui.h"
#include "core/shared_words_ids.h"
#include "foundation/crc32.h"
#include "model/printer_model.h"
#include "pages/pagesetup/advanced/driver_options_ids.h"

#include <algorithm>
#include <utility>
#include <vector>

void ppAdvancedDriver::Init()
{
    prtpage::Init();
    m_settings.Open(GetRegistry());
    m_optionBox.Attach(this, IDC_DRIVER_OPTION);
    m_disableCopiesLimitBox.Attach(this, IDC_DISABLE_COPIES_LIMIT);
    m_disableUserSizesBox.Attach(this, IDC_DISABLE_USER_SIZES);
    m_lengthEdit.Attach(this, IDC_OPTION_LENGTH);
    m_copiesEdit.Attach(this, IDC_COPIES);

    m_option = GetPrivatePart()->HasFlag(FamilyDevModeBlock::kDriverOption);
    m_length = GetPrivatePart()->LengthOption;
    m_copies = GetDevMode().GetCopies();
    m_disableCopiesLimit = m_settings.GetDisableCopiesLimit();
    m_disableUserSizes = m_settings.GetDisableUserDefinedPaperSize();
}

void ppAdvancedDriver::UpdateControls(bool all)
{
    if (all)
        ShowSwitches();
    if (std::exchange(m_rewriteLength, false) || all)
        m_lengthEdit.SetValue(m_length);
    if (std::exchange(m_rewriteCopies, false) || all)
        ShowCopies();

    if (IsRestricted())
        EnableControls(false);
    else
        EnableOption();
}

void ppAdvancedDriver::ShowSwitches()
{
    m_optionBox.SetCheck(m_option);
    m_disableCopiesLimitBox.SetCheck(m_disableCopiesLimit);
    // The switch itself lifts the printer's limit, so the model's own limit decides whether it can do anything.
    m_disableCopiesLimitBox.Enable(GetModel().GetModelCopiesLimit() < ModelCapabilities::kLargestLimit);

    // Without user-defined sizes there must still be a stock to print on.
    const std::vector<Stock*> stocks = GetOwner().GetStockList().GetFittingStocks();
    m_disableUserSizesBox.SetCheck(m_disableUserSizes);
    m_disableUserSizesBox.Enable(stocks.size() != 1 || !stocks.front()->IsCustomSize());
}

void ppAdvancedDriver::EnableOption()
{
    const FamilyDevModeBlock& block = *GetPrivatePart();
    const bool applies =
        !block.IsDitherMethod5() || (block.Graphics.PictureFlags & GraphicsOptions::kDriverOptionsApply);
    m_optionBox.Enable(applies);
    EnableControl(IDC_OPTION_LENGTH_LABEL, applies && m_option);
    m_lengthEdit.Enable(applies && m_option);
}

void ppAdvancedDriver::ShowCopies()
{
    const uint16_t limit = m_disableCopiesLimit ? ModelCapabilities::kLargestLimit : GetModel().GetModelCopiesLimit();
    m_copies = std::min(m_copies, limit);
    m_copiesEdit.SetRange(1, limit);
    m_copiesEdit.SetInt(m_copies);
}

CommandResult ppAdvancedDriver::OnCommand(int id, int code, LPARAM)
{
    // Every control is greyed for a restricted user; a control changed by a sent message must not count either.
    if (IsRestricted())
        return kNotHandled;
    if (id == IDC_DRIVER_OPTION && code == BN_CLICKED) {
        m_option = m_optionBox.GetCheck();
    } else if (id == IDC_OPTION_LENGTH && code == EN_UPDATE) {
        m_length = std::max(m_lengthEdit.GetValue(), 0);
        return kNoRefresh;
    } else if (id == IDC_OPTION_LENGTH && code == EN_KILLFOCUS) {
        m_rewriteLength = true;
    } else if (id == IDC_COPIES && code == EN_KILLFOCUS) {
        m_copies = static_cast<uint16_t>(m_copiesEdit.GetInt());
        m_rewriteCopies = true;
    } else if (id == IDC_DISABLE_COPIES_LIMIT && code == BN_CLICKED) {
        m_disableCopiesLimit = m_disableCopiesLimitBox.GetCheck();
        m_rewriteCopies = true;
    } else if (id == IDC_DISABLE_USER_SIZES && code == BN_CLICKED) {
        m_disableUserSizes = m_disableUserSizesBox.GetCheck();
    } else {
        return kNotHandled;
    }
    return kHandled;
}

void ppAdvancedDriver::Apply()
{
    GetPrivatePart()->SetFlag(FamilyDevModeBlock::kDriverOption, m_option);
    GetPrivatePart()->LengthOption = m_length;
    GetDevMode().SetCopies(static_cast<uint16_t>(m_copiesEdit.GetInt()));

    m_settings.SetDisableCopiesLimit(m_disableCopiesLimit);
    m_settings.SetDisableUserDefinedPaperSize(m_disableUserSizes);
    if (!m_settings.Save())
        MessageBox(IDS_SETTINGS_NOT_STORED, IDS_SETTINGS_NOT_STORED_CAPTION, MB_ICONERROR);
    GetModel().ResetModelRegistry();
    prtpage::Apply();
}

uint32_t ppAdvancedDriver::GetStateChecksum()
{
    OCrc32 crc;
    crc.Add(m_option);
    crc.Add(m_length);
    crc.Add(m_copies);
    crc.Add(m_disableCopiesLimit);
    crc.Add(m_disableUserSizes);
    return crc.GetValue();
}
