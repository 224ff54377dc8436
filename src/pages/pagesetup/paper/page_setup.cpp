// The Page Setup page, all but its stock list.
#include "pages/pagesetup/paper/page_setup.h"

#include "core/page/prop_sheet.h"
#include "core/page_entries.h"
#include "core/prtui.h"
#include "core/window_names.h"
#include "foundation/data_set.h"
#include "foundation/geometry.h"
#include "model/printer_model.h"
#include "pages/pagesetup/advanced/driver_options.h"
#include "pages/pagesetup/advanced/printing_position.h"
#include "pages/pagesetup/advanced/user_commands.h"
#include "pages/pagesetup/paper/page_setup_ids.h"
#include "pages/pagesetup/paper/presets.h"
#include "services/resource_file.h"
#include "toolkit/named_window.h"

#include <algorithm>
#include <tuple>
#include <utility>

// Runs a property page whose controls edit the device mode and the owner's lists of stocks and
// presets. Init attaches the controls and takes the first copy of the stock list. UpdateControls
// brings the controls back in line with the data, refilling or reselecting a list when its
// argument, a flag or a stale selection calls for it. Commands arrive in OnCommand and change the
// data, often leaving a flag for the next update. Apply saves both lists, and GetStateChecksum
// takes them into account together with the base page's state.
const PageEntry kPageSetupPage{"*:PAGE_SETUP", PageProc<ppPageSetup>};

namespace {

constexpr char kLabelSampleEntry[] = "LabelSample.bmp";

// Greyed for a restricted user, but a key or a sent command still reaches them.
constexpr int kUnrestrictedButtons[] = {IDC_NEW_STOCK, IDC_DELETE_STOCK, IDC_MANAGE_PRESETS};

}  // namespace

void ppPageSetup::Init()
{
    prtpage::Init();
    // The name is given to the sheet around the page, and OnDestroy withdraws it under the same
    // condition.
    if (IsUpdateMode())
        RegisterNamedWindow(PreferencesWindowName(GetPrinterName()), GetParent(GetHandle()));

    m_stocks.Attach(this, IDC_STOCK);
    m_presets.Attach(this, IDC_PRESET);
    m_orientation.Attach(this);
    // The order matters: OnClick turns the index of the selected button straight into an
    // Orientation, and ShowImageOptions does the reverse.
    for (const int id : {IDC_PORTRAIT, IDC_LANDSCAPE, IDC_PORTRAIT_180, IDC_LANDSCAPE_180})
        m_orientation.AddButton(id);
    m_mirror.Attach(this, IDC_MIRROR_IMAGE);
    m_negative.Attach(this, IDC_NEGATIVE_IMAGE);
    m_editStock.Attach(this, IDC_EDIT_STOCK);
    m_newStock.Attach(this, IDC_NEW_STOCK);
    m_deleteStock.Attach(this, IDC_DELETE_STOCK);
    m_managePresets.Attach(this, IDC_MANAGE_PRESETS);

    GetOwner().AddBuiltInPresets();
    // The user stock takes the device mode's size now, or the page would count as modified from the start.
    std::ignore = GetOwner().GetStockList().GetStockForDevMode(GetDevMode().Get());
    // Copied after the user stock has taken its size, so that ReloadStocks does not mistake that
    // change for one made by the user.
    m_savedStocks = GetOwner().GetStockList();
    m_preview.LoadSample(GetModel().GetResourceFile()->GetData(kLabelSampleEntry));
}

void ppPageSetup::UpdateControls(bool all)
{
    if (!GetPrivatePart())
        return;
    // Comes before everything that reads the device mode, so the controls show settings already
    // validated against the model.
    GetPrivatePart()->Validate(GetModel());
    // The exchange comes first and clears the flag whatever the second test says, so later updates
    // do not take the user away from the page again.
    if (std::exchange(m_firstUpdate, false) && GetOwner().IsAboutPageDefault())
        SwitchToAboutPage();

    if (all) {
        ShowNotices();
        ShowImageOptions();
        FillPresets();
    }
    // The exchange leads the condition so that the flag is cleared even when another reason
    // applies. The search fails when another page has reloaded the list without the current stock.
    // Filling may also give the device mode another stock, so it has to precede the preview and
    // the comparison with the presets.
    if (std::exchange(m_refillStocks, false) || all || !FindCurrentStock())
        FillStocks();
    UpdateStockButtons();
    DrawOrientationPreview();
    // FillPresets sets this flag, so a refill above leads to a new selection within the same
    // update.
    if (std::exchange(m_reselectPreset, false) || !IsSelectedPresetInEffect())
        SelectMatchingPreset();
    m_managePresets.Enable(!IsRestricted());
}

CommandResult ppPageSetup::OnCommand(int id, int code, LPARAM)
{
    if (code == BN_CLICKED)
        return OnClick(id);
    if (code != CBN_SELCHANGE)
        return kNotHandled;

    switch (id) {
    case IDC_STOCK: ChooseStock(); break;
    case IDC_PRESET: ChoosePreset(); break;
    default: return kNotHandled;
    }
    return kHandled;
}

CommandResult ppPageSetup::OnClick(int id)
{
    // Reported as handled, so the command ends here without any effect.
    if (IsRestricted() && std::ranges::count(kUnrestrictedButtons, id) > 0)
        return kHandled;
    switch (id) {
    case IDC_NEGATIVE_IMAGE: GetDevMode().SetNegativeImage(m_negative.GetCheck()); break;
    case IDC_MIRROR_IMAGE: GetDevMode().SetMirrorImage(m_mirror.GetCheck()); break;
    case IDC_PORTRAIT:
    case IDC_LANDSCAPE:
    case IDC_PORTRAIT_180:
    case IDC_LANDSCAPE_180:
        GetDevMode().SetOrientation(static_cast<Orientation>(m_orientation.GetSelectedIndex()));
        break;
    case IDC_NEW_STOCK: CreateStock(); break;
    case IDC_EDIT_STOCK: EditStock(); break;
    case IDC_DELETE_STOCK: DeleteStock(); break;
    case IDC_MANAGE_PRESETS: ManagePresets(); break;
    case IDC_ADVANCED: OpenAdvancedSheet(); break;
    default: return kNotHandled;
    }
    return kHandled;
}

void ppPageSetup::Apply()
{
    GetOwner().SaveStocks();
    GetOwner().SavePresets();
    const StockList& stocks = GetOwner().GetStockList();
    // The copy moves on only after a complete save. Until then it marks the point from which
    // ReloadStocks works out the user's changes.
    if (!stocks.HasUnsavedChanges())
        m_savedStocks = stocks;

    // What was not saved stays in the lists, and the next Apply, or OK, tries again. The lists also change of
    // themselves (the user stock follows the device mode, the built-in presets the settings), and a user who may not
    // store those loses nothing: only what the user has edited is worth a message.
    const bool unsaved = stocks.HasUnsavedChanges() || GetOwner().GetPresetList().HasUnsavedChanges();
    if (m_listsEdited && unsaved)
        MessageBox(IDS_LISTS_NOT_SAVED, IDS_LISTS_NOT_SAVED_CAPTION, MB_OK | MB_ICONEXCLAMATION);
    // Stays set while edits remain unsaved, so that the next Apply reports them again, and is
    // cleared once both lists are stored.
    m_listsEdited = m_listsEdited && unsaved;
    // Runs whether or not the lists could be saved.
    prtpage::Apply();
}

uint32_t ppPageSetup::GetStateChecksum()
{
    // Each checksum is the starting value of the next, so one number reflects the base page's
    // state, the stocks and the presets.
    const uint32_t withStocks = GetOwner().GetStockList().GetChecksum(prtpage::GetStateChecksum());
    return GetOwner().GetPresetList().GetChecksum(withStocks);
}

void ppPageSetup::OnDestroy()
{
    if (IsUpdateMode())
        UnregisterNamedWindow(PreferencesWindowName(GetPrinterName()));
}

void ppPageSetup::SwitchToAboutPage() const
{
    const HWND sheet = GetParent(GetHandle());
    const auto tabs = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0));
    // Takes the last tab, counting from zero: with 4 tabs it is number 3. The message is posted,
    // not sent, so the sheet changes pages only after the current update has finished.
    PostMessageW(sheet, PSM_SETCURSEL, SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0) - 1, 0);
}

void ppPageSetup::ShowNotices()
{
    ODataSet oemData;
    GetModel().LoadOemData(oemData);
    if (const OString copyright = oemData.GetRawValue("Copyright"); !copyright.IsEmpty())
        SetControlText(IDC_COPYRIGHT_NOTICE, copyright);
    else
        ShowControl(IDC_COPYRIGHT_NOTICE, false);
    ExpandControlSymbols(GetItem(IDC_PRODUCT_NOTICE));
    ExpandControlSymbols(GetItem(IDC_COPYRIGHT_NOTICE));

    OStringArray lines = SplitString(GetControlText(IDC_PRODUCT_NOTICE), "\n");
    // Only a notice of exactly two lines is changed: the first line stays and the address replaces
    // the second.
    if (GetModel().HasStandardAboutGraphic() && lines.GetCount() == 2) {
        const OString address = oemData.GetRawValue("WebAddress");
        // Splitting at the line feed leaves a carriage return at the end of the first line. It is
        // removed before a whole line break is added, or it would be there twice.
        SetControlText(IDC_PRODUCT_NOTICE, lines[0].TrimRight('\r').AppendNewLine() + address);
    }
}

void ppPageSetup::ShowImageOptions()
{
    // An option that the model lacks is greyed, but its box still shows what the device mode
    // holds.
    m_mirror.Enable(GetModel().HasMirrorSupport());
    m_mirror.SetCheck(GetDevMode().GetMirrorImage());
    m_negative.Enable(GetModel().HasInverseSupport());
    m_negative.SetCheck(GetDevMode().GetNegativeImage());
    m_orientation.SetSelectedIndex(static_cast<int>(GetDevMode().GetOrientation()));
}

void ppPageSetup::DrawOrientationPreview()
{
    ORect area;
    GetClientRect(GetItem(IDC_ORIENTATION_PREVIEW), &area);
    const SIZE size{area.GetWidth(), area.GetHeight()};
    SetControlBitmap(IDC_ORIENTATION_PREVIEW, m_preview.Draw(size, GetDevMode(), GetModel().GetPrinterOrientation()),
                     true);
}

void ppPageSetup::OpenAdvancedSheet()
{
    prtPropSheet sheet(GetOwner(), LoadString(IDS_ADVANCED_TITLE));
    if (!GetModel().SkipsPrintingPosition())
        sheet.AddPage("*:ADVANCED/PRINTING_POSITION", PageProc<ppPrintingPosition>);
    sheet.AddPage("*:ADVANCED/USER_COMMANDS", PageProc<ppAdvanced>);
    sheet.AddPage("*:ADVANCED/DRIVER_OPTIONS", PageProc<ppAdvancedDriver>);
    // Only an accepted sheet can have changed what the list depends on. ReloadStocks then repeats
    // the unsaved edits on the fresh list.
    if (sheet.Show(GetHandle()) == IDOK)
        ReloadStocks();
}

void ppPageSetup::FillPresets()
{
    m_presets.ResetContent();
    for (const Preset& preset : GetOwner().GetPresetList())
        m_presets.AddString(preset.GetName());
    // Emptying the box has also lost its selection.
    m_reselectPreset = true;
}

// The entry for the current settings is only a last resort: a named preset may match by now.
bool ppPageSetup::IsSelectedPresetInEffect()
{
    // Text that names no preset, as when nothing is selected, counts as not in effect and leads to
    // a new search.
    const Preset* preset = GetOwner().GetPresetList().FindByName(m_presets.GetSelectedText());
    return preset && !(preset->Flags & Preset::kCurrentSettings) && preset->GetDevMode().IsSameSettings(GetDevMode());
}

void ppPageSetup::SelectMatchingPreset()
{
    const Preset* preset = GetOwner().GetPresetList().FindForDevMode(GetDevMode());
    // Remembered because the box already shows the new choice by the time ChoosePreset needs the
    // name of the former one.
    m_presetName = preset ? preset->GetName() : OString();
    m_presets.SetCurSel(m_presets.GetItemTexts().Find(m_presetName));  // names may differ in case alone
}

void ppPageSetup::ChoosePreset()
{
    PresetList& presets = GetOwner().GetPresetList();
    // The user can come back to the settings that are being left.
    if (Preset* former = presets.FindByName(m_presetName); former && (former->Flags & Preset::kCurrentSettings)) {
        // Set before the copy, so that the device mode kept in the preset carries the checksum of
        // its name as well.
        GetDevMode().SetNameChecksum(former->GetName().WideView());
        former->CopyDevMode(GetDevMode().Get());
    }

    // Must wait until the former preset has been dealt with, since that one is looked up under the
    // old name.
    m_presetName = m_presets.GetSelectedText();
    if (const Preset* chosen = presets.FindByName(m_presetName)) {
        ApplyPreset(*chosen, GetDevMode());
        RefreshSiblings();
    }
}

void ppPageSetup::ManagePresets()
{
    if (RunModalDialog("*:PAGE_SETUP/^PRESETS", PageProc<ppPresets>) != IDOK)
        return;
    // Set only after OK, so that Apply warns if the changes cannot be saved.
    m_listsEdited = true;
    RefreshSiblings();
}
