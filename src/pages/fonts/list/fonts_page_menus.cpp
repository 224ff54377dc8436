// The Fonts page: which commands its menus offer.
#include "core/actions.h"
#include "core/common_ids.h"
#include "core/prtui.h"
#include "pages/fonts/list/fonts_page.h"
#include "pages/fonts/list/fonts_page_ids.h"

#include <algorithm>

namespace {

struct ViewCommand {
    int Command;
    uint32_t Kind;
};

constexpr ViewCommand kViewCommands[] = {
    {IDM_SHOW_RESIDENT_FONTS, FontKind::kResident},
    {IDM_SHOW_DOWNLOADED_FONTS, FontKind::kDownloaded},
    {IDM_SHOW_BAR_CODE_FONTS, FontKind::kBarCode},
    {IDM_SHOW_RFID_FONTS, FontKind::kRfid},
    {IDM_SHOW_SUBSTITUTIONS, FontKind::kSubstitution},
    {IDM_SHOW_OPTIONAL_FONTS, FontKind::kOptional},
    {IDM_SHOW_ALIASES, FontKind::kAlias},
};

enum ContextSubMenu { kWithoutSelection, kWithSelection };

bool HoldsKind(const std::vector<FontDisplay>& rows, uint32_t kind)
{
    return std::ranges::find(rows, kind, &FontDisplay::Kind) != rows.end();
}

int CountPredefinedFonts(const PrinterModel& model)
{
    int count = 0;
    for (const OString& provider : model.GetFontProviders())
        count += model.GetFontOptionKeys(provider).GetCount();
    return count;
}

}  // namespace

void ppFonts::UpdateMenu(UMenu& menu)
{
    if (!GetModel().HasRfidSupport()) {
        menu.DeleteItem(IDM_NEW_RFID_FONT);
        menu.DeleteItem(IDM_SHOW_RFID_FONTS);
    }
    UpdateNewItems(menu);
    UpdateSelectionItems(menu);
    UpdateViewItems(menu);
    UpdatePrinterItems(menu);
}

void ppFonts::UpdateNewItems(UMenu& menu)
{
    const PrinterModel& model = GetModel();
    const bool mayChange = !IsRestricted();
    menu.EnableItem(IDM_NEW_BAR_CODE_FONT, mayChange);
    menu.EnableItem(IDM_NEW_RFID_FONT, mayChange);
    menu.EnableItem(IDM_NEW_ALIAS, mayChange);
    menu.EnableItem(IDM_NEW_DOWNLOADED_FONT, mayChange && model.CanDownloadFonts() && m_downloadedFontsOffered);
    menu.EnableItem(IDM_NEW_SUBSTITUTION, mayChange && m_substitutionsOffered);
    menu.EnableItem(IDM_NEW_OPTIONAL_FONT, mayChange && CanAddPredefinedFont());
    menu.EnableItem(IDM_NEW_CUSTOM_FONT, mayChange && model.AllowsCustomFonts() && m_userDefinedFontsOffered);
}

void ppFonts::UpdateSelectionItems(UMenu& menu)
{
    const std::vector<FontDisplay> selection = GetSelectedRows();
    menu.EnableItem(IDM_MODIFY_FONT, selection.size() == 1 && CanModify(selection.front()));
    menu.SetItemText(IDM_MODIFY_FONT, LoadString(IsRestricted() ? IDS_VIEW_COMMAND : IDS_EDIT_COMMAND));
    menu.EnableItem(IDM_DELETE_FONTS,
                    !selection.empty() && !HoldsKind(selection, FontKind::kResident) && !IsRestricted());
}

void ppFonts::UpdateViewItems(UMenu& menu)
{
    for (const auto& [command, kind] : kViewCommands)
        menu.CheckItem(command, (m_viewMask & kind) != 0);
    menu.EnableItem(IDM_SHOW_DOWNLOADED_FONTS, GetModel().CanDownloadFonts() && m_downloadedFontsOffered);
    menu.EnableItem(IDM_SHOW_SUBSTITUTIONS, m_substitutionsOffered);
    menu.EnableItem(IDM_SHOW_OPTIONAL_FONTS, m_userDefinedFontsOffered);
}

void ppFonts::UpdatePrinterItems(UMenu& menu)
{
    menu.EnableItem(IDM_READ_FONT_STATUS, GetOwner().IsSerialPort() && !IsRestricted());
    menu.EnableItem(IDM_DOWNLOAD_FONTS, HoldsKind(m_rows, FontKind::kDownloaded) && !IsRestricted());
    menu.EnableItem(IDM_FONT_OPTIONS, GetActionFlags(Action::kFontSettings) != 0);
    menu.EnableItem(IDM_INSTALLED_FEATURES, GetActionFlags(Action::kInstalledFeatures) != 0);
    menu.EnableItem(IDM_DRIVER_SETTINGS, GetActionFlags(Action::kAdministration) != 0);
}

void ppFonts::ShowContextMenu()
{
    UMenu* menu = m_contextMenu.GetSubMenu(m_list.GetSelectedCount() > 0 ? kWithSelection : kWithoutSelection);
    if (!menu)
        return;
    UpdateMenu(*menu);
    const DWORD position = GetMessagePos();
    const POINTS point = MAKEPOINTS(position);
    menu->TrackPopup(TPM_RIGHTBUTTON, point.x, point.y, GetHandle());
}

bool ppFonts::CanModify(const FontDisplay& row) const
{
    if (row.Kind == FontKind::kOptional)
        return m_optionalFontsEditable;
    return row.Kind != FontKind::kResident && row.Kind != FontKind::kDownloaded;
}

bool ppFonts::CanAddPredefinedFont()
{
    if (!GetModel().AllowsPredefinedFonts())
        return false;
    if (!m_predefinedFontCapacity)
        m_predefinedFontCapacity = CountPredefinedFonts(GetModel());
    return std::ssize(GetOwner().GetOptionalFonts().GetPredefinedFonts()) < *m_predefinedFontCapacity;
}

bool ppFonts::ToggleView(int command)
{
    const auto* view = std::ranges::find(kViewCommands, command, &ViewCommand::Command);
    if (view == std::end(kViewCommands))
        return false;
    m_viewMask ^= view->Kind;
    InvalidateList();
    return true;
}
