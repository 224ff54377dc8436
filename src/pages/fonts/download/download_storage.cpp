// The dialog that sets where a font's file lies on the printer, and under which names. The family's rules judge them.
#include "core/page/prtpage.h"
#include "core/prtui.h"
#include "fonts/downloaded/downloaded_font.h"
#include "pages/fonts/download/download_dialogs.h"
#include "pages/fonts/download/download_storage_ids.h"
#include "pages/fonts/download/printer_file_clash.h"
#include "pages/fonts/download/storage_location_list.h"
#include "toolkit/edit.h"

#include <utility>

namespace {

// Edits a font's storage location, file ID and file name in copies that Init takes and Apply
// writes back. Each change passes through CheckNames, where the owner accepts or rewrites the
// names and so decides whether OK is enabled. The edit fields may lag behind the copies, because a
// rewritten name is shown only after its field is left. Validate then asks whether the file name
// is taken by another font's file. In restricted mode the values are shown with the controls
// disabled, and nothing is checked for a clash or stored.
class ppDownloadFontStorage : public prtpage {
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM) override;
    bool Validate() override;
    void Apply() override;
    const char* GetHelpTopic() const override { return "/base/Fonts_Download_Location.html"; }

    void SetUpFields();
    void EnableField(int labelId, UControl& field, bool enable);
    void CheckNames();
    [[nodiscard]] bool IsFileNameFree();

    StorageLocationList m_locationList;
    UEdit m_fileIDEdit;
    UEdit m_fileNameEdit;
    UEdit m_filePathEdit;

    DownloadedFont* m_font = nullptr;
    FontDownloadOptions m_options;
    // When false, the list stays empty and disabled, CheckNames passes location 0 and Apply leaves
    // the font's location as it was.
    bool m_locationEditable = true;
    uint32_t m_location = 0;
    OString m_fileID;
    OString m_fileName;
    // Never typed: it comes from the owner's rules and is empty while the names are refused.
    OString m_filePath;
    // A text stays as typed until its field is left; then the rules' version replaces it.
    bool m_fileIDStale = true;
    bool m_fileNameStale = true;
};

void ppDownloadFontStorage::Init()
{
    prtpage::Init();
    m_font = NamedObjects().Find<DownloadedFont>(ObjectName::kDownloadedFontStorage);
    m_location = m_font->Info.Location;
    m_fileID = m_font->GetFileID();
    m_fileName = m_font->GetFileName();
    m_filePath = m_font->GetFilePath();

    m_options.Type = m_font->Type;
    if (m_font->UseAlternateHooks) {
        GetOwner().QueryFontDownloadOptions(m_options);
        // With the alternate hooks, an owner that offers no locations leaves the user nothing to
        // choose.
        m_locationEditable = !m_options.LocationIDs.IsEmpty();
    } else {
        GetOwner().GetFontDownloadOptions(m_options);
    }

    m_locationList.Attach(this, IDC_STORAGE_LOCATION);
    m_fileIDEdit.Attach(this, IDC_STORAGE_FILE_ID);
    m_fileNameEdit.Attach(this, IDC_STORAGE_FILE_NAME);
    m_filePathEdit.Attach(this, IDC_STORAGE_FILE_PATH);
}

void ppDownloadFontStorage::UpdateControls(bool all)
{
    // SetUpFields may replace the location, which CheckNames then judges; both must run before the
    // texts below are shown, since CheckNames may rewrite them.
    if (all) {
        SetUpFields();
        CheckNames();
    }
    // Clearing the flag here keeps later refreshes from overwriting a text that is still being
    // typed.
    if (std::exchange(m_fileIDStale, false))
        m_fileIDEdit.SetText(m_fileID);
    if (std::exchange(m_fileNameStale, false))
        m_fileNameEdit.SetText(m_fileName);
    m_filePathEdit.SetText(m_filePath);
    EnableField(IDC_STORAGE_FILE_PATH_LABEL, m_filePathEdit, m_options.MakeShortName && !m_filePath.IsEmpty());

    // Has to come last, as the EnableField calls above would switch controls on again.
    if (IsRestricted())
        EnableControls(false);
}

void ppDownloadFontStorage::SetUpFields()
{
    EnableField(IDC_STORAGE_LOCATION_LABEL, m_locationList, m_locationEditable);
    // A location that the options do not offer is replaced by the first one listed, in the copy as
    // well as in the list.
    if (m_locationEditable && !m_locationList.Fill(m_options, m_location)) {
        m_locationList.SetCurSel(0);
        m_location = m_locationList.GetSelectedData();
    }
    EnableField(IDC_STORAGE_FILE_ID_LABEL, m_fileIDEdit, m_options.QueryFileID || m_options.LongNameWithStyle);
    // With LongNameWithStyle the ID can be seen and copied but not edited.
    m_fileIDEdit.SetReadOnly(m_options.LongNameWithStyle);
    EnableField(IDC_STORAGE_FILE_NAME_LABEL, m_fileNameEdit, m_options.MakeShortName);
}

void ppDownloadFontStorage::EnableField(int labelId, UControl& field, bool enable)
{
    EnableControl(labelId, enable);
    field.Enable(enable);
}

CommandResult ppDownloadFontStorage::OnCommand(int id, int code, LPARAM)
{
    // Setting an edit field's text sends EN_UPDATE too; without this test a refresh would be taken
    // for typing.
    if (IsRefreshing())
        return kNotHandled;

    // Leaving a field only marks it, and the next UpdateControls puts the accepted name into it.
    if (code == EN_KILLFOCUS && (id == IDC_STORAGE_FILE_ID || id == IDC_STORAGE_FILE_NAME)) {
        (id == IDC_STORAGE_FILE_ID ? m_fileIDStale : m_fileNameStale) = true;
        return kHandled;
    }

    if (id == IDC_STORAGE_FILE_ID && code == EN_UPDATE)
        m_fileID = m_fileIDEdit.GetText();
    else if (id == IDC_STORAGE_FILE_NAME && code == EN_UPDATE)
        m_fileName = m_fileNameEdit.GetText();
    else if (id == IDC_STORAGE_LOCATION && code == CBN_SELCHANGE)
        m_location = m_locationList.GetSelectedData();
    else
        return kNotHandled;
    CheckNames();
    return kHandled;
}

void ppDownloadFontStorage::CheckNames()
{
    // What the options do not ask for goes in blank, so a leftover ID or name cannot influence the
    // verdict.
    FontFileRecord file{
        .Kind = m_font->Type,
        .Location = m_locationEditable ? m_location : 0,
        .FileID = m_options.QueryFileID ? m_fileID : OString(),
        .FileName = m_options.MakeShortName ? m_fileName : OString(),
    };
    const bool accepted =
        m_font->UseAlternateHooks ? GetOwner().CheckFileName(file) : GetOwner().MakeFontFileName(file);
    EnableControl(IDOK, accepted);
    // The refused names stay as typed so that the user can go on editing. The emptied path also
    // disables the path field.
    if (!accepted) {
        m_filePath.Empty();
        return;
    }

    // The owner may have changed the names in the record; the copies take them over now, the
    // fields later.
    if (m_options.QueryFileID)
        m_fileID = file.FileID;
    if (m_options.MakeShortName) {
        m_fileName = file.FileName;
        m_filePath = file.FilePath;
    }
}

bool ppDownloadFontStorage::Validate()
{
    return IsRestricted() || IsFileNameFree();
}

// The stand-in of an optional font names a file that the printer already holds and that the driver never writes or
// deletes, so its names are not checked.
bool ppDownloadFontStorage::IsFileNameFree()
{
    if (m_font->UseAlternateHooks || !m_options.MakeShortName)
        return true;
    const OString clash = DescribeFileClash(GetOwner(), *m_font, m_location, m_fileName);
    if (clash.IsEmpty())
        return true;

    MessageBox(clash + " " + LoadString(IDS_TYPE_ANOTHER_FILE_NAME), IDS_FILE_NAME_TAKEN_CAPTION,
               MB_OK | MB_ICONEXCLAMATION);
    // Selects the whole name, so that the next key typed replaces it.
    m_fileNameEdit.SetFocus();
    m_fileNameEdit.SetSel(0, -1);
    return false;
}

void ppDownloadFontStorage::Apply()
{
    if (IsRestricted())
        return;
    // Only what the options let the dialog set is written; the font keeps its other values.
    if (m_locationEditable)
        m_font->Info.Location = m_location;
    if (m_options.QueryFileID)
        m_font->SetFileID(m_fileID);
    if (m_options.MakeShortName) {
        m_font->SetFileName(m_fileName);
        m_font->SetFilePath(m_filePath);
    }
}

}  // namespace

const PageEntry kDownloadFontStorageDialog{"*:FONTS/^DOWNLOAD/STORAGE", PageProc<ppDownloadFontStorage>};
