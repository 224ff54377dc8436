// The property page of files and folders.
#include "pages/tools/files/file_properties.h"

#include "core/named_objects.h"
#include "core/shared_words_ids.h"
#include "foundation/crc32.h"
#include "foundation/string_array.h"
#include "pages/tools/files/entry_kinds.h"
#include "pages/tools/files/entry_kinds_ids.h"
#include "pages/tools/files/entry_names.h"
#include "pages/tools/files/file_errors.h"
#include "pages/tools/files/file_properties_ids.h"
#include "pages/tools/files/storage_sizes.h"
#include "services/paths.h"

#include <algorithm>
#include <utility>

namespace {

// Lets Init use each lookup's result untested: a null pointer, as for an object nobody has
// published, becomes an empty value.
template <typename T>
T CopyOrEmpty(const T* object)
{
    return object ? *object : T();
}

}  // namespace

void ppFileProperties_File::Init()
{
    prtpage::Init();
    m_icon.Attach(this, IDC_FILE_ICON);
    m_name.Attach(this, IDC_FILE_NAME);

    const NamedObjectMap& objects = NamedObjects();
    m_selection = CopyOrEmpty(objects.Find<std::vector<FileProperties>>(ObjectName::kFileSelection));
    m_locationPath = CopyOrEmpty(objects.Find<OString>(ObjectName::kFileLocationPath));
    m_folder = CopyOrEmpty(objects.Find<OString>(ObjectName::kFileCurrentDirectory));
    // These two stay pointers, unlike the copies above, because Rename works through them later.
    // What they point to must outlive the page.
    m_files = objects.Find<FileSystem>(ObjectName::kFileSystem);
    m_renamed = objects.Find<bool>(ObjectName::kFileRename);
    // Takes the permission and leaves false behind, so that true can later report a rename. The
    // flag is cleared even when m_files is null. The test of m_renamed comes first because the
    // exchange dereferences it.
    m_mayRename = m_renamed && std::exchange(*m_renamed, false) && m_files;

    if (!m_selection.empty())
        m_storedName = m_selection.front().Name;
    m_editedName = m_storedName;
}

// ---- Renaming

CommandResult ppFileProperties_File::OnCommand(int id, int code, LPARAM)
{
    if (id != IDC_FILE_NAME || (code != EN_UPDATE && code != EN_KILLFOCUS))
        return kNotHandled;
    m_editedName = m_name.GetText();
    return kHandled;
}

uint32_t ppFileProperties_File::GetStateChecksum()
{
    OCrc32 checksum;
    if (m_mayRename)
        checksum.Add(m_editedName);
    return checksum.GetValue();
}

void ppFileProperties_File::Apply()
{
    // Without the right, the field may hold a count of the entries instead of a name.
    if (m_mayRename && m_editedName != m_storedName)
        Rename();
    prtpage::Apply();
}

void ppFileProperties_File::Rename()
{
    // On failure the stored name and the flag stay as they are. After success the stored name
    // moves along: once A.TXT has become B.TXT, an edit to C.TXT renames B.TXT.
    if (!RunWithRetry(*this, [this] { return RenameEntry(*m_files, m_folder, m_storedName, m_editedName); }))
        return;
    m_storedName = m_editedName;
    *m_renamed = true;
}

// ---- Showing

void ppFileProperties_File::UpdateControls(bool all)
{
    // ShowName puts the stored name into the field, so going on in a partial update would
    // overwrite a name that is being typed.
    if (!all)
        return;
    ShowIcon();
    ShowName();
    SetControlText(IDC_ENTRY_TYPE, DescribeType());
    SetControlText(IDC_FILE_SIZE, DescribeSize());
    SetControlText(IDC_FILE_LOCATION, GetFolderPart(m_locationPath));
    ShowAttribute(IDC_FILE_READ_ONLY, EntryFlag::kReadOnly);
    ShowAttribute(IDC_FILE_HIDDEN, EntryFlag::kHidden);
}

void ppFileProperties_File::ShowIcon()
{
    if (m_selection.size() > 1)
        m_icon.SetIcon(GetLocale()->LoadIcon(IDI_SEVERAL_FILES));
    else if (const auto kind = m_selection.empty() ? std::nullopt : FindEntryKind(m_selection.front()))
        m_icon.SetIcon(GetLocale()->LoadIcon(kind->Icon));
}

void ppFileProperties_File::ShowName()
{
    m_name.SetText(m_selection.size() > 1 ? CountEntries() : m_storedName);
    if (m_mayRename)
        return;
    m_name.SetExStyle(m_name.GetExStyle() & ~WS_EX_CLIENTEDGE);
    m_name.SetReadOnly(true);
}

void ppFileProperties_File::ShowAttribute(int checkBox, uint16_t flag) const
{
    const auto hasFlag = [=](const FileProperties& entry) { return (entry.Flags & flag) != 0; };
    // One read-only file among three leaves the box clear, as each entry must carry the flag. The
    // page does not set attributes, so the box is disabled.
    SetCheck(checkBox, std::ranges::all_of(m_selection, hasFlag) ? BST_CHECKED : BST_UNCHECKED);
    EnableControl(checkBox, false);
}

OString ppFileProperties_File::CountEntries() const
{
    // Whatever is not a plain folder counts as a file, so five entries with two plain folders give
    // 2 and 3. A count of zero is left out.
    const auto folders = static_cast<unsigned>(std::ranges::count_if(m_selection, IsPlainFolder));
    const auto files = static_cast<unsigned>(m_selection.size()) - folders;

    OStringArray counts;
    if (folders > 0)
        counts.Add(folders == 1 ? LoadString(IDS_ONE_FOLDER) : FormatCount(IDS_FOLDER_COUNT, folders));
    if (files > 0)
        counts.Add(files == 1 ? LoadString(IDS_ONE_FILE) : FormatCount(IDS_FILE_COUNT, files));
    return counts.Join(", ");
}

OString ppFileProperties_File::DescribeType() const
{
    OString common;
    for (const FileProperties& entry : m_selection) {
        const std::optional<EntryKind> kind = FindEntryKind(entry);
        const OString type = kind ? LoadString(kind->TypeName) : OString();
        // The test for empty lets the first entry through, which has nothing to be compared with.
        // Types are compared by their displayed names, so two kinds that share a name pass as one
        // type.
        if (!common.IsEmpty() && type != common)
            return LoadString(IDS_SEVERAL_FILE_TYPES);
        common = type;
    }
    return common;
}

OString ppFileProperties_File::DescribeSize() const
{
    uint32_t sum = 0;
    for (const FileProperties& entry : m_selection)
        sum = AddSizes(sum, entry.Size);
    // kUnknownSize shares the variable with real totals, so it is caught here before it could be
    // shown as a number of bytes.
    return sum == kUnknownSize ? LoadString(IDS_UNKNOWN) : FormatCount(IDS_BYTE_COUNT, sum);
}

OString ppFileProperties_File::FormatCount(unsigned text, unsigned count) const
{
    OString result;
    // The loaded text is itself the format, so it needs a placeholder that fits one unsigned
    // number.
    result.FormatW(LoadString(text).WideStr(), count);
    return result;
}
