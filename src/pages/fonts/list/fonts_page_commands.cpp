// The Fonts page: the commands that create, change, send and delete fonts.
#include "core/actions.h"
#include "core/prtui.h"
#include "fonts/gdi/device_context_holder.h"
#include "fonts/gdi/font_data_builder.h"
#include "pages/fonts/charsets/custom_font_dialog.h"
#include "pages/fonts/download/download_dialogs.h"
#include "pages/fonts/font_dialogs.h"
#include "pages/fonts/list/fonts_page.h"
#include "pages/fonts/list/fonts_page_ids.h"
#include "pages/fonts/list/optional_font_storage.h"
#include "pages/fonts/run_font_dialog.h"
#include "platform/handles.h"

#include <algorithm>
#include <utility>

namespace {

// Greying these in the menus is not enough: a key can send them too.
constexpr int kUnrestrictedCommands[] = {
    IDM_READ_FONT_STATUS, IDM_DOWNLOAD_FONTS, IDM_NEW_BAR_CODE_FONT, IDM_NEW_RFID_FONT,   IDM_NEW_DOWNLOADED_FONT,
    IDM_NEW_SUBSTITUTION, IDM_NEW_ALIAS,      IDM_NEW_OPTIONAL_FONT, IDM_NEW_CUSTOM_FONT, IDM_DELETE_FONTS,
};

// Null unless there is a row and its font is of that class.
template <typename Font>
const Font* FontOfRow(const std::optional<FontDisplay>& row)
{
    // The type is tested first because std::get throws on the wrong alternative. The result points
    // to the font and not into the row, so it outlives a temporary row passed in.
    return row && std::holds_alternative<Font*>(row->Font) ? std::get<Font*>(row->Font) : nullptr;
}

const PageEntry& DialogOf(AliasFontKind kind)
{
    return kind == AliasFontKind::Alias ? kFontAliasDialog : kFontSubstitutionDialog;
}

}  // namespace

CommandResult ppFonts::OnCommand(int id, int code, LPARAM)
{
    // Reported as handled, so the command ends here. IDM_MODIFY_FONT is not in the table:
    // ModifySelectedFont asks CanModify instead.
    if (IsRestricted() && std::ranges::count(kUnrestrictedCommands, id) > 0)
        return kHandled;
    // A dialog opened by a command runs its own message loop, so another command can arrive before
    // the first has returned. It is turned away here.
    if (m_runningCommand)
        return kNotHandled;

    m_runningCommand = true;
    // Clears the flag on every way out, exceptions included. If it stayed set, UpdateControls
    // would never refresh again and all further commands would be refused.
    const ScopeExit finish([this] { m_runningCommand = false; });
    return RunCommand(id, code) ? kHandled : kNotHandled;
}

bool ppFonts::RunCommand(int command, int code)
{
    switch (command) {
    case IDM_FONT_OPTIONS: RunAction(Action::kFontSettings); break;
    case IDM_INSTALLED_FEATURES: RunAction(Action::kInstalledFeatures); break;
    case IDM_DRIVER_SETTINGS: RunAction(Action::kAdministration); break;
    case IDM_READ_FONT_STATUS: ReadFontStatus(); break;
    case IDM_DOWNLOAD_FONTS: DownloadAllFonts(); break;
    case IDM_NEW_BAR_CODE_FONT:
        // BN_CLICKED is zero, as is the code of a menu choice, so both get through. Other codes
        // count as handled but do nothing.
        if (code == BN_CLICKED)
            NewBarCodeFont();
        break;
    case IDM_NEW_RFID_FONT: NewRfidFont(); break;
    case IDM_NEW_DOWNLOADED_FONT: NewDownloadedFont(); break;
    case IDM_NEW_SUBSTITUTION: NewAliasFont(AliasFontKind::Substitution); break;
    case IDM_NEW_ALIAS: NewAliasFont(AliasFontKind::Alias); break;
    case IDM_NEW_OPTIONAL_FONT: NewOptionalFont(kOptionalFontDialog); break;
    case IDM_NEW_CUSTOM_FONT: NewOptionalFont(kCustomFontDialog); break;
    case IDM_MODIFY_FONT: ModifySelectedFont(); break;
    case IDM_DELETE_FONTS: DeleteSelectedFonts(); break;
    // What is left may be a view command. If ToggleView does not know it either, its false makes
    // OnCommand answer kNotHandled.
    default: return ToggleView(command);
    }
    return true;
}

void ppFonts::RunAction(int action)
{
    InvalidateList();
    DoAction(action);
}

void ppFonts::ReadFontStatus()
{
    if (!GetOwner().UpdateDownloadedFontStatus(*this))
        return;
    InvalidateList();
    SaveDownloadedFonts();
}

void ppFonts::DownloadAllFonts()
{
    DownloadedFontManager& fonts = GetOwner().GetDownloadedFontManager();
    DeviceContextHolder holder(GetOwner());
    bool allSent = true;
    for (DownloadedFont& font : fonts) {
        if (font.Status == DownloadedFontStatus::Present)
            continue;
        font.Status = DownloadedFontStatus::NotVerified;
        // The &= operator does not short-circuit, so a failure does not stop the loop: if the
        // second of three fonts fails, the third is still sent. The user sees one message at the
        // end, after the new states have been saved.
        allSent &= BuildDownloadedFontData(holder, font);
    }
    SaveDownloadedFonts();
    InvalidateList();
    if (!allSent)
        ReportDownloadFailure();
}

void ppFonts::ReportDownloadFailure()
{
    MessageBox(IDS_DOWNLOAD_FAILED, IDS_DOWNLOAD_FAILED_CAPTION, MB_ICONERROR);
}

void ppFonts::NewBarCodeFont()
{
    auto font = std::make_unique<DataFont_BarCode>();
    // A single selected bar code font serves as the template for the new one. Without it, the font
    // starts from its defaults and the printer's horizontal resolution.
    if (const auto* selected = FontOfRow<DataFont_BarCode>(GetOnlySelectedRow())) {
        *font = *selected;
        font->StoredKey = {};  // a new font, stored nowhere yet
    } else {
        font->Resolution = GetModel().GetResolutionX();
    }
    if (!Modify(*font))
        return;
    // Must come before the move, which leaves font null. Only the address is queued, and moving
    // the unique_ptr does not change it.
    ShowNewFont(font.get(), FontKind::kBarCode);
    GetOwner().GetDataFontList().AddOrReplace(std::move(font));
}

void ppFonts::NewRfidFont()
{
    auto font = std::make_unique<DataFont_RFID>();
    if (const auto* selected = FontOfRow<DataFont_RFID>(GetOnlySelectedRow())) {
        *font = *selected;
        font->StoredKey = {};  // a new font, stored nowhere yet
    }
    if (!Modify(*font))
        return;
    // As for bar codes, the address is queued before ownership passes to the list.
    ShowNewFont(font.get(), FontKind::kRfid);
    GetOwner().GetDataFontList().AddOrReplace(std::move(font));
}

void ppFonts::NewDownloadedFont()
{
    auto font = std::make_unique<DownloadedFont>();
    if (!RunFontDialog(*this, kDownloadFontDialog, ObjectName::kDownloadedFont, *font))
        return;
    // The holder lives only as long as this if statement, so it is gone before the font joins the
    // list. On failure the unique_ptr frees the font and the list stays as it was.
    if (DeviceContextHolder holder(GetOwner()); !BuildDownloadedFontData(holder, *font)) {
        ReportDownloadFailure();
        return;
    }

    DownloadedFontManager& fonts = GetOwner().GetDownloadedFontManager();
    ShowNewFont(fonts.Append(std::move(font)), FontKind::kDownloaded);
    SaveDownloadedFonts();
}

void ppFonts::NewAliasFont(AliasFontKind kind)
{
    auto font = std::make_unique<AliasFont>();
    if (RunFontDialog(*this, DialogOf(kind), ObjectName::kAliasFont, *font))
        ShowNewFont(GetOwner().GetAliasFonts().Add(std::move(font)), FontKindOf(kind));
}

void ppFonts::NewOptionalFont(const PageEntry& dialog)
{
    auto font = std::make_unique<OptionalFontInfo>();
    // An accepted dialog that leaves the name empty adds nothing.
    if (RunFontDialog(*this, dialog, ObjectName::kOptionalFont, *font) && !font->Name.IsEmpty())
        ShowNewFont(GetOwner().GetOptionalFonts().Add(std::move(font)), FontKind::kOptional);
}

void ppFonts::ShowNewFont(FontRecord font, uint32_t kind)
{
    // Turns the font's kind on in the view, or the new row would stay hidden: a mask of 0x02
    // becomes 0x06 for a bar code font. SaveViewSettings stores the widened mask.
    m_viewMask |= kind;
    m_fontsToSelect.push_back(font);
    InvalidateList();
}

void ppFonts::ModifySelectedFont()
{
    const std::optional<FontDisplay> row = GetOnlySelectedRow();
    // CanModify is asked before the visit, because the visit opens the dialog. Resident and
    // downloaded fonts have a Modify that returns false, so nothing is rebuilt for them. The font
    // is queued because the rebuild empties the list and with it the selection.
    if (row && CanModify(*row) && std::visit([this](auto* font) { return Modify(*font); }, row->Font)) {
        m_fontsToSelect.push_back(row->Font);
        InvalidateList();
    }
}

bool ppFonts::Modify(DataFont_BarCode& font)
{
    return RunFontDialog(*this, kBarCodeFontDialog, ObjectName::kDataFont, font);
}

bool ppFonts::Modify(DataFont_RFID& font)
{
    return RunFontDialog(*this, kRfidFontDialog, ObjectName::kDataFont, font);
}

bool ppFonts::Modify(AliasFont& font)
{
    // Kept in a variable so that it lasts until the dialog has returned; a temporary would be
    // destroyed at the end of its own statement.
    const auto listed = NamedObjects().Publish(ObjectName::kListedAliasFont, font);
    return RunFontDialogOnCopy(*this, DialogOf(font.Kind), ObjectName::kAliasFont, font);
}

bool ppFonts::Modify(OptionalFontInfo& font)
{
    if (font.IsCustom())
        return RunFontDialogOnCopy(*this, kCustomFontDialog, ObjectName::kOptionalFont, font);
    return EditOptionalFontStorage(*this, m_downloadOptions, font);
}

void ppFonts::DeleteSelectedFonts()
{
    // The box has no owner, and must still keep the sheet from being closed under it.
    const std::vector<FontDisplay> selection = GetSelectedRows();
    if (selection.empty() ||
        MessageBoxW(nullptr, LoadString(IDS_DELETE_FONTS).WideStr(), LoadString(IDS_DELETE_FONTS_CAPTION).WideStr(),
                    MB_OKCANCEL | MB_TASKMODAL) != IDOK) {
        return;
    }
    // Walks a copy of the rows. The list itself is not rebuilt until the command ends, since
    // m_runningCommand holds UpdateControls back.
    for (const FontDisplay& row : selection) {
        if (DeleteRow(row))
            InvalidateList();
    }
}

bool ppFonts::DeleteRow(const FontDisplay& row)
{
    prtui& owner = GetOwner();
    // Kind must agree with the alternative held in Font, or std::get throws. Substitutions and
    // aliases share one class and one list. Resident fonts cannot be deleted and fall to the
    // default.
    switch (row.Kind) {
    case FontKind::kDownloaded: DeleteDownloadedFont(*std::get<DownloadedFont*>(row.Font)); return true;
    case FontKind::kBarCode: owner.GetDataFontList().Remove(std::get<DataFont_BarCode*>(row.Font)); return true;
    case FontKind::kRfid: owner.GetDataFontList().Remove(std::get<DataFont_RFID*>(row.Font)); return true;
    case FontKind::kSubstitution:
    case FontKind::kAlias: owner.GetAliasFonts().Remove(std::get<AliasFont*>(row.Font)); return true;
    case FontKind::kOptional: owner.GetOptionalFonts().Remove(std::get<OptionalFontInfo*>(row.Font)); return true;
    default: return false;
    }
}

// The font leaves the list even when the printer cannot be reached: otherwise it could never be got rid of.
void ppFonts::DeleteDownloadedFont(DownloadedFont& font)
{
    prtui& owner = GetOwner();
    // A font known to be absent needs no printer job. The document is ended only if it was
    // started.
    if (font.Status != DownloadedFontStatus::NotPresent && owner.StartFontDocument("Delete Font")) {
        owner.FontDownloadEscape(font.Info, FontDownloadCommand::Delete);
        owner.EndFontDocument();
    }
    // Comes after the escape, which still needs font.Info; font must not be used from here on.
    // Saving follows for each deleted font, as Apply does not store this list.
    owner.GetDownloadedFontManager().Remove(&font);
    SaveDownloadedFonts();
}
