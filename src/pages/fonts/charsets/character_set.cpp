// The dialog in which the user chooses a custom bitmap font's character set, and makes and manages custom sets.
#include "pages/fonts/charsets/character_set.h"

#include "core/common_ids.h"
#include "core/shared_words_ids.h"
#include "fonts/font_keys.h"
#include "fonts/gdi/font_enumeration.h"
#include "pages/fonts/charsets/character_set_ids.h"
#include "pages/fonts/charsets/create_character_set.h"
#include "pages/fonts/charsets/modify_character_ids.h"
#include "services/key_names.h"

#include <memory>
#include <utility>

// Runs the dialog on working copies of the caller's entries and custom sets, which Apply writes
// back. Changed characters first form a pending set with a placeholder name, which is the current
// entry until it is saved, exported, deleted or dropped. The current entry is remembered by name,
// because entries move when others are removed or added. The menu commands change the sets and
// entries, after which the list and the grid are filled again. Validate settles a pending set, so
// Apply must come after it.
const PageEntry kCharacterSetDialog{"*:FONTS/^CHARACTERSET", PageProc<ppCharacterSet>};

namespace {

// MakeCustomName and GetLongestName both measure with this text, so the stored names and the
// length limit agree.
OString CustomNameSuffix(const UDialog& dialog)
{
    return " [" + dialog.LoadString(IDS_OTHER) + "]";
}

}  // namespace

OString ppCharacterSet::MakeCustomName(const UDialog& dialog, const OString& name)
{
    const OString suffix = CustomNameSuffix(dialog);
    // Applying this twice does no harm: "Logo" becomes "Logo [Other]" and then stays so. Callers
    // can therefore pass a typed name, a file title or a stored name.
    return name.Contains(suffix) ? name : name + suffix;
}

bool ppCharacterSet::CanStoreUnder(const UDialog& dialog, const OString& name)
{
    return !name.IsEmpty() && FitsInFontKey(MakeCustomName(dialog, name));
}

int ppCharacterSet::GetLongestName(const UDialog& dialog)
{
    return kMaxKeyNameLength - CustomNameSuffix(dialog).GetLength();
}

bool ppCharacterSet::ConfirmReplaceSet(const prtpage& page, const OString& name)
{
    OString question = page.LoadString(IDS_REPLACE_SET_QUESTION);
    question.Replace("%1", name);
    return page.MessageBox(question, IDS_CHARACTER_SET_WARNING_CAPTION, MB_YESNO | MB_ICONWARNING) == IDYES;
}

void ppCharacterSet::Init()
{
    prtpage::Init();
    // The caller must have published both objects before it opens the dialog, as they are used
    // without a check.
    m_request = NamedObjects().Find<ModifyCharacterSetInfo>(ObjectName::kModifyCharacterSet);
    m_callersSets = NamedObjects().Find<CustomCharSetList>(ObjectName::kCustomCharSets);
    m_sets = *m_callersSets;
    m_entries = m_request->Entries;
    // The index must belong to an entry; at() throws otherwise. The initial name is kept for
    // PickCurrentEntry to return to.
    m_currentName = m_initialName = m_entries.at(m_request->Index).Name;

    m_grid.Attach(this, IDC_SET_GRID);
    m_entryList.Attach(this, IDC_SET_ENTRY);
    m_manageMenu.Attach(GetLocale()->LoadMenu("*:FONTS/CUSTOMFONTS/MODIFY/MANAGE"), true);
    m_contextMenu.Attach(GetLocale()->LoadMenu("*:FONTS/CUSTOMFONTS/MODIFY/CONTEXT"), true);
    m_manageButton.Attach(this, IDC_MANAGE_SETS);
    m_manageButton.SetMenu(m_manageMenu.GetSubMenu(0), UPopButton::Placement::Right);
}

void ppCharacterSet::UpdateControls(bool all)
{
    if (!all)
        return;
    m_grid.SetSelectionMode(UCharacterGrid::SelectionMode::None);
    m_grid.SetNotifyMask(UCharacterGrid::kReportRightButton);
    m_grid.SetSelectedTextColor(UColor::kBlack);
    m_grid.SetSelectedBackgroundColor(UColor::kWhite);
    m_grid.UseFont(MakeLogFont(m_request->FaceName, ANSI_CHARSET, m_request->Weight, m_request->Italic));
    FillEntryList();
    ShowCurrentEntry();
}

void ppCharacterSet::FillEntryList()
{
    m_entryList.ResetContent();
    for (const CharacterSetEntry& entry : m_entries)
        m_entryList.AddString(entry.Name, entry.GetItemValue());
    // Selecting by code sends no CBN_SELCHANGE, so this does not lead back into ChooseEntry.
    m_entryList.SetCurSel(FindEntryByName(m_entries, m_currentName));
}

void ppCharacterSet::ShowCurrentEntry()
{
    const CharacterSetEntry entry = GetCurrentEntry();
    // A pending set is not in m_sets yet, so its table has to come from the set itself.
    m_grid.SetTable(m_pendingSet ? m_pendingSet->EncodingTable : entry.GetTable(m_sets));
    m_manageMenu.EnableItem(IDM_DELETE_SET, entry.IsCustomSet());
}

CommandResult ppCharacterSet::OnCommand(int id, int code, LPARAM)
{
    // Handled apart from the commands below because ChooseEntry does its own refresh and fills the
    // list again only if a pending set was settled.
    if (id == IDC_SET_ENTRY && code == CBN_SELCHANGE) {
        ChooseEntry();
        return kHandled;
    }

    switch (id) {
    case IDM_MODIFY_CHARACTER: ModifyCharacter(); break;
    case IDM_IMPORT_SET: ImportSet(); break;
    case IDM_EXPORT_SET: ExportSet(); break;
    case IDM_DELETE_SET: DeleteSet(); break;
    default: return kNotHandled;
    }
    FillEntryList();
    ShowCurrentEntry();
    return kHandled;
}

CommandResult ppCharacterSet::OnNotify(int id, UINT code, NMHDR& header)
{
    if (id == IDC_SET_GRID && code == UCharacterGrid::kRightButtonDown)
        m_grid.ShowContextMenu(header, m_contextMenu);
    return kHandled;
}

bool ppCharacterSet::Validate()
{
    // Whatever the user answers, no placeholder entry is left for Apply to hand to the caller.
    // Declining to save drops the changes but does not keep the dialog open.
    SettlePendingSet();
    return true;
}

void ppCharacterSet::Apply()
{
    m_request->Entries = m_entries;
    // Looked up at the end, since removed and added entries may have shifted the index that came
    // in.
    m_request->Index = FindEntryByName(m_entries, m_currentName);
    // The caller's list is left untouched unless the contents differ.
    if (m_sets.ComputeChecksum(0) != m_callersSets->ComputeChecksum(0))
        *m_callersSets = m_sets;
}

void ppCharacterSet::ChooseEntry()
{
    const OString name = m_entryList.GetSelectedText();
    if (name.IsEmpty() || name == m_currentName)
        return;
    // Set before the pending set is saved: saving removes the placeholder entry, which was the
    // current one until now, and the user's new choice must stay current.
    m_currentName = name;
    if (m_pendingSet) {
        SavePendingSet();
        FillEntryList();
    }
    ShowCurrentEntry();
}

void ppCharacterSet::ModifyCharacter()
{
    if (m_grid.ModifyClickedCharacter(*this) != EncodingGrid::Modification::Changed)
        return;
    const uint16_t sourceCodePage = GetCurrentEntry().SourceCodePage;
    // Holds the complete table of the grid, so a further change simply replaces the pending set.
    // The code page was read above, while the current entry was still the one the change started
    // from.
    m_pendingSet.emplace(MakeCustomName(*this, LoadString(IDS_NEW_SET_NAME)), sourceCodePage, m_grid.GetTable());
    // True for the first change only. Later ones find the placeholder already current and listed.
    if (m_currentName != m_pendingSet->Name) {
        m_currentName = m_pendingSet->Name;
        AddEntry(m_currentName, sourceCodePage);
    }
}

void ppCharacterSet::ImportSet()
{
    // A set still pending would be shown in place of the imported one. It is settled before the
    // file is picked, so it stays settled even if the user then cancels.
    SettlePendingSet();
    if (const auto file = m_picker.Open(); file && CanNameSetAfter(file->Title))
        AddSetFromFile(file->Title, file->Content);
}

void ppCharacterSet::ExportSet()
{
    // Takes the table from the grid, so pending changes are exported too.
    const CharacterSetFile file{.CodePage = GetCurrentEntry().SourceCodePage, .Table = m_grid.GetTable()};
    const std::optional<OString> title = m_picker.Save(file);
    // The file is written all the same; unsaved changes stay as they are.
    if (!title || !CanNameSetAfter(*title) || !MayExportOver(*title))
        return;
    // The changes now get the name of the file, and the placeholder goes. This must precede
    // AddSetFromFile, which overwrites m_currentName.
    if (m_pendingSet)
        RemoveSet(m_currentName);
    AddSetFromFile(*title, file);
}

void ppCharacterSet::DeleteSet()
{
    if (!GetCurrentEntry().IsCustomSet())
        return;
    OString question = LoadString(IDS_CONFIRM_DELETE_NAMED);
    question.Replace("%1", m_currentName);
    if (MessageBox(question, IDS_DELETE_SET_CAPTION, MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    // For a pending set this discards the changes alone; the stored sets are not touched.
    RemoveSet(m_currentName);
    PickCurrentEntry();
}

std::optional<OString> ppCharacterSet::SavePendingSet()
{
    // There must be a pending set, as value() throws without one. It is taken out before any
    // question is asked, so every way out below leaves none behind.
    CustomCharSetInfo set = std::exchange(m_pendingSet, std::nullopt).value();
    RemoveEntry(set.Name);

    OString question = LoadString(IDS_SAVE_SET_QUESTION);
    question.Replace("%1", set.Name);
    OString caption = LoadString(IDS_SAVE_CAPTION);
    caption.Replace("%s", LoadString(IDS_CHARACTER_SET));
    if (MessageBox(question, caption, MB_YESNO | MB_ICONWARNING) != IDYES)
        return std::nullopt;

    OString typedName;
    const auto publishedName = NamedObjects().Publish(ObjectName::kCustomCharSetName, typedName);
    // The dialog for the new name is given the working copy, under the name by which Init found
    // the caller's list.
    const auto publishedSets = NamedObjects().Publish(ObjectName::kCustomCharSets, m_sets);
    if (RunModalDialog(kCreateCharacterSetDialog) != IDOK)
        return std::nullopt;

    set.Name = MakeCustomName(*this, typedName);
    StoreSet(set);
    return set.Name;
}

void ppCharacterSet::SettlePendingSet()
{
    if (!m_pendingSet)
        return;
    // Unlike ChooseEntry, the callers of this have no new choice by the user, so a declined save
    // needs a substitute entry.
    if (const std::optional<OString> name = SavePendingSet())
        m_currentName = *name;
    else
        PickCurrentEntry();
}

bool ppCharacterSet::CanNameSetAfter(const OString& title) const
{
    if (CanStoreUnder(*this, title))
        return true;
    MessageBox(IDS_FILE_CANNOT_NAME_SET, IDS_CHARACTER_SET, MB_ICONERROR);
    return false;
}

bool ppCharacterSet::MayExportOver(const OString& title) const
{
    // Searches for the stored form of the title, with its suffix, because the sets are held under
    // such names.
    const int held = m_sets.FindByName(MakeCustomName(*this, title));
    // A set exported unchanged under its own name only takes a new spelling.
    const bool isShownSet = !m_pendingSet && held != kNotFound && GetCurrentEntry().HasName(m_sets[held].Name);
    // The user is asked only if a set would be replaced and it is not the one being shown.
    return held == kNotFound || isShownSet || ConfirmReplaceSet(*this, title);
}

void ppCharacterSet::AddSetFromFile(const OString& title, const CharacterSetFile& file)
{
    m_currentName = MakeCustomName(*this, title);
    StoreSet({m_currentName, file.CodePage, file.Table});
}

void ppCharacterSet::StoreSet(const CustomCharSetInfo& set)
{
    m_sets.ReplaceByName(set.Name, std::make_unique<CustomCharSetInfo>(set));
    AddEntry(set.Name, set.SourceCodePage);
}

void ppCharacterSet::RemoveSet(const OString& name)
{
    RemoveEntry(name);
    // The placeholder is not among the stored sets, so a pending set is dropped by clearing the
    // member instead.
    if (m_pendingSet && m_pendingSet->Name == name)
        m_pendingSet.reset();
    else
        m_sets.RemoveByName(name);
}

void ppCharacterSet::AddEntry(const OString& name, uint16_t sourceCodePage)
{
    // Keeps one entry for a name. A replaced set moves to the end of the list.
    RemoveEntry(name);
    m_entries.push_back(CharacterSetEntry::ForCustomSet(name, sourceCodePage));
}

void ppCharacterSet::RemoveEntry(const OString& name)
{
    std::erase_if(m_entries, [&name](const CharacterSetEntry& entry) { return entry.HasName(name); });
}

void ppCharacterSet::PickCurrentEntry()
{
    const bool initialRemains = FindEntryByName(m_entries, m_initialName) != kNotFound;
    // The initial entry may have been a custom set that was deleted or replaced meanwhile; the
    // default entry then takes over.
    m_currentName = initialRemains ? m_initialName : m_entries.at(FindDefaultEntry(m_entries)).Name;
}

CharacterSetEntry ppCharacterSet::GetCurrentEntry() const
{
    // m_currentName must name an entry whenever this is called. The kNotFound of a failed search
    // is no valid index, and at() throws.
    return m_entries.at(FindEntryByName(m_entries, m_currentName));
}
