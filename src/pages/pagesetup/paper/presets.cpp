// The presets dialog.
#include "pages/pagesetup/paper/presets.h"

#include "core/prtui.h"
#include "pages/pagesetup/paper/presets_ids.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr int kLongestPresetName = 64;
constexpr int kLongestPresetDescription = 4096;

// The fields of a built-in preset are greyed, but a program can still set them and send their commands.
bool IsEditablePreset(const Preset* preset)
{
    // Null gives false, so callers may pass m_current while nothing, or more than one preset, is
    // selected.
    return preset && !preset->IsBuiltIn();
}

// A copied device mode still carries the mark of the preset that it came from.
void TakeSettings(Preset& preset, const DevModeBuffer& devMode)
{
    preset.CopyDevMode(devMode.Get());
    // Setting the unchanged name is not idle: it comes after the copy so that the mark is this
    // preset's own again.
    preset.SetName(preset.GetName());
}

}  // namespace

void ApplyPreset(const Preset& preset, DevModeBuffer& devMode)
{
    devMode.CopySettingsFrom(preset.GetDevMode());
    devMode.SetNameChecksum(preset.GetName().WideView());
}

void ppPresets::Init()
{
    prtpage::Init();
    m_list.Attach(this, IDC_PRESET_LIST);
    m_name.Attach(this, IDC_PRESET_NAME);
    m_name.SetLimitText(kLongestPresetName);
    m_description.Attach(this, IDC_PRESET_DESCRIPTION);
    m_description.SetLimitText(kLongestPresetDescription);

    m_presets.CopyPresetsFrom(GetOwner().GetPresetList());
    // The map points into m_presets, so a preset must keep its address while the list is sorted.
    // Names are read through these pointers later, which is how a rename reaches the stocks. If
    // two presets share a name, the first one keeps the entry.
    for (const Preset& preset : m_presets)
        m_byFormerName.emplace(preset.GetName(), &preset);

    // OK applies the selected preset, which must not undo what the user has changed since the sheet opened.
    m_current = m_presets.FindForDevMode(GetDevMode());
    if (m_current && (m_current->Flags & Preset::kCurrentSettings))
        TakeSettings(*m_current, GetDevMode());
}

void ppPresets::UpdateControls(bool all)
{
    // The exchange stands left of || so that the request is cleared even when everything is
    // refreshed anyway. The list must be filled before the fields are shown, because
    // ShowCurrentPreset reads the list's selection.
    if (std::exchange(m_refillList, false) || all)
        FillList();
    if (std::exchange(m_refreshFields, false) || all)
        ShowCurrentPreset();
}

void ppPresets::FillList()
{
    m_list.ResetContent();
    for (Preset& preset : m_presets)
        m_list.AddString(preset.GetName(), &preset);
    // The selection is found again by pointer, since sorting may have moved the preset to another
    // position.
    m_list.SelectData(m_current);
}

void ppPresets::ShowCurrentPreset()
{
    m_name.SetText(m_current ? m_current->GetName() : OString());
    m_description.SetText(m_current ? m_current->GetDescription() : OString());

    EnableControl(IDC_NEW_PRESET, m_current != nullptr);
    for (const int id : {IDC_PRESET_NAME_LABEL, IDC_PRESET_NAME, IDC_PRESET_DESCRIPTION_LABEL, IDC_PRESET_DESCRIPTION,
                         IDC_STORE_SETTINGS})
        EnableControl(id, IsEditablePreset(m_current));
    // Deleting goes by the whole selection, not by m_current, which is null while several presets
    // are selected. One built-in preset among them disables the button.
    const std::vector<Preset*> selected = m_list.GetSelectedDataArray();
    EnableControl(IDC_DELETE_PRESET, !selected.empty() && std::ranges::none_of(selected, &Preset::IsBuiltIn));
}

CommandResult ppPresets::OnCommand(int id, int code, LPARAM)
{
    // Filling the fields can itself send EN_UPDATE, which would otherwise be taken for the user
    // renaming the preset or changing its description.
    if (IsRefreshing())
        return kNotHandled;

    // The order of the tests matters. Selecting and deleting work without a current preset, and
    // copying also accepts a built-in one. Every branch after the IsEditablePreset test may use
    // m_current without checking it.
    if (id == IDC_PRESET_LIST && code == LBN_SELCHANGE)
        SelectPreset(m_list.GetSelectedData());
    else if (id == IDC_DELETE_PRESET && code == BN_CLICKED)
        DeletePresets();
    else if (m_current && id == IDC_NEW_PRESET && code == BN_CLICKED)
        CopyPreset();
    else if (!IsEditablePreset(m_current))
        return kNotHandled;
    else if (id == IDC_STORE_SETTINGS && code == BN_CLICKED)
        StoreCurrentSettings();
    else if (id == IDC_PRESET_NAME && code == EN_UPDATE)
        RenamePreset();
    else if (id == IDC_PRESET_DESCRIPTION && code == EN_UPDATE)
        m_current->SetDescription(m_description.GetText());
    else
        return kNotHandled;
    return kHandled;
}

void ppPresets::SelectPreset(Preset* preset)
{
    // Only the state changes here; the controls follow in UpdateControls. Null stands for no
    // single selection and empties the fields.
    m_current = preset;
    m_refreshFields = true;
}

void ppPresets::CopyPreset()
{
    // The reference stays with the source preset when SelectPreset moves m_current to the copy.
    const Preset& source = *m_current;
    auto copy = std::make_unique<Preset>(source);
    copy->StoredNumber = 0;
    copy->SetOrder(0);
    if (source.IsBuiltIn()) {
        copy->SetName(LoadString(IDS_NEW_PRESET_NAME));
        copy->SetDescription({});
        // Without these flags the copy keeps settings of its own; with kCurrentSettings, Init
        // would overwrite them with the device mode's each time.
        copy->Flags &= ~(Preset::kCurrentSettings | Preset::kModelDefaults);
    }

    Preset* added = m_presets.AddUnique(std::move(copy), true);
    // A source that stands for the current settings gives the device mode as it is now. This
    // follows AddUnique so that the settings are marked with the name that the preset bears in the
    // list.
    TakeSettings(*added, source.Flags & Preset::kCurrentSettings ? GetDevMode() : source.GetDevMode());
    m_presets.Sort();
    SelectPreset(added);
    m_refillList = true;
}

void ppPresets::DeletePresets()
{
    for (Preset* preset : m_list.GetSelectedDataArray()) {
        if (preset->IsBuiltIn())
            continue;
        // The entry is set to null, not erased, and before Remove ends the preset's life. If "A"
        // is deleted and another preset is then renamed to "A", a stock linked to the old "A" must
        // lose its link; without the entry, FollowLink would look the name up and find the
        // newcomer.
        for (auto& [formerName, known] : m_byFormerName) {
            if (known == preset)
                known = nullptr;
        }
        m_presets.Remove(preset);
    }
    SelectPreset(m_presets.FindDefault());
    // Until it is refilled, the list box still holds pointers to the removed presets.
    m_refillList = true;
}

void ppPresets::RenamePreset()
{
    // Typing a space after "Draft" leaves the trimmed name equal, so nothing is sorted or
    // refilled.
    const OString name = m_name.GetText().Trimmed();
    if (name == m_current->GetName())
        return;

    m_current->SetName(name);
    if (name.IsEmpty()) {
        // The user is about to type another name; until then the item stays where it is.
        m_list.SetItemText(m_list.FindItemData(m_current), name);
    } else {
        m_presets.Sort();
        // Only the list is refilled. Rewriting the name field too would take away the space just
        // typed in front of a second word.
        m_refillList = true;
    }
}

void ppPresets::StoreCurrentSettings()
{
    OString question;
    question.FormatW(LoadString(IDS_STORE_SETTINGS_QUESTION).WideStr(), m_current->GetName().WideStr());
    if (MessageBox(question, IDS_STORE_SETTINGS_CAPTION, MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
        TakeSettings(*m_current, GetDevMode());
}

bool ppPresets::Validate()
{
    // Several empty names all become the same one; the loop below then sorts them out as
    // duplicates.
    for (Preset& preset : m_presets) {
        if (preset.GetName().IsEmpty())
            preset.SetName(LoadString(IDS_NEW_PRESET_NAME));
    }

    // The search starts afresh after each new name, since that name may clash with yet another
    // preset. It ends when all names differ or the user declines.
    while (Preset* duplicate = FindDuplicate()) {
        if (!OfferNumberedName(*duplicate)) {
            // The page stays open with the duplicate selected and its name field focused, so that
            // the user can type another name.
            m_current = duplicate;
            RefreshControls(true);
            m_name.SetFocus();
            return false;
        }
    }
    return true;
}

Preset* ppPresets::FindDuplicate()
{
    std::set<OString> names;
    for (Preset& preset : m_presets) {
        if (!names.insert(preset.GetName()).second)
            return &preset;
    }
    return nullptr;
}

bool ppPresets::OfferNumberedName(Preset& duplicate)
{
    OString proposed = duplicate.GetName();
    proposed.IncrementNumberSuffix(true);
    OString question;
    question.FormatW(LoadString(IDS_DUPLICATE_PRESET_QUESTION).WideStr(), duplicate.GetName().WideStr(),
                     proposed.WideStr());
    if (MessageBox(question, IDS_DUPLICATE_PRESET_CAPTION, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return false;
    duplicate.SetName(proposed);
    return true;
}

void ppPresets::Apply()
{
    prtpage::Apply();
    if (m_current) {
        // The preset that the device mode already answers to prints alike, but may mark other fields or name no
        // form: keeping it leaves the bytes as they are.
        const bool answers =
            m_presets.FindForDevMode(GetDevMode()) == m_current && m_current->GetDevMode().IsSameSettings(GetDevMode());
        // The name may have changed in the dialog, so the checksum is renewed even though the
        // settings stay.
        if (answers)
            GetDevMode().SetNameChecksum(m_current->GetName().WideView());
        else
            ApplyPreset(*m_current, GetDevMode());
    }
    GetOwner().SetPresetList(m_presets);
    // The stocks still hold the names from before the dialog, so each link is translated once,
    // after the owner has received the new presets.
    for (Stock* stock : GetOwner().GetStockList().GetFittingStocks()) {
        if (stock->HasPreset())
            stock->PresetName = FollowLink(stock->PresetName);
    }
}

OString ppPresets::FollowLink(const OString& formerName) const
{
    const auto known = m_byFormerName.find(formerName);
    // A preset known since Init gives its present name: a link to "A" becomes "B" after that
    // rename. A deleted one is found as null and gives an empty link. Only a name that Init did
    // not see is looked up in the list.
    const Preset* preset = known != m_byFormerName.end() ? known->second : m_presets.FindByName(formerName);
    return preset ? preset->GetName() : OString();
}
