// The dialog that deletes a printer file by name.
#include "family/pages/delete_file.h"

#include "core/common_ids.h"
#include "core/prtui.h"
#include "family/extui_ids.h"
#include "family/file_system_ids.h"
#include "family/kevo_commands.h"
#include "family/pages/delete_file_ids.h"
#include "family/storage_locations.h"

#include <array>

namespace {

// In the order in which the file system lists the drives.
constexpr std::array kLocationOfDrive{StorageLocation::kMemory, StorageLocation::kFlash, StorageLocation::kCard};

}  // namespace

void ppDeleteFile::Init()
{
    prtpage::Init();
    m_drives.Attach(this, IDC_DELETE_FILE_DRIVE);
    m_name.Attach(this, IDC_DELETE_FILE_NAME);
}

void ppDeleteFile::UpdateControls(bool all)
{
    if (IsRestricted()) {
        EnableControls(false);
    } else if (all) {
        FillDrives();
        m_name.SetText(L"");
    }
}

void ppDeleteFile::FillDrives()
{
    DiskInformation drives;
    if (GetOwner().GetPrinterFileSystem().GetDrives(drives) != FileResult::Success)
        return;
    for (int index = 0; const DiskProperties& drive : drives)
        m_drives.AddString(drive.Description.IsEmpty() ? drive.Name : drive.Name + " (" + drive.Description + ")",
                           index++);
    m_drives.SelectData(m_driveIndex);
}

CommandResult ppDeleteFile::OnCommand(int id, int code, LPARAM)
{
    if (id == IDC_DELETE_FILE_DRIVE && code == CBN_SELCHANGE) {
        m_driveIndex = m_drives.GetSelectedData();
        return kHandled;
    }
    if (id == IDC_DELETE_FILE_NAME && code == EN_UPDATE && !IsRefreshing()) {
        m_fileName = m_name.GetText();
        return kNoRefresh;
    }
    return id == IDC_DELETE_FILE_NAME && code == EN_KILLFOCUS ? kHandled : kNotHandled;
}

// The name goes to the printer as typed, wildcards and all: whoever types "*" asks for every file of the drive.
bool ppDeleteFile::Validate()
{
    if (IsSafePrinterFilePattern(m_fileName))
        return true;
    MessageBox(IDS_FILE_NAME_INVALID, IDS_INVALID_NAME_CAPTION, MB_OK | MB_ICONEXCLAMATION);
    m_name.SetFocus();
    return false;
}

void ppDeleteFile::Apply()
{
    if (!m_fileName.IsEmpty()) {
        prtstream& stream = GetOwner().GetStream();
        stream.StartDoc(LoadString(IDS_DELETE_PRINTER_FILE));
        WriteDeleteMatchingCommand(stream, m_fileName, kLocationOfDrive.at(m_driveIndex));
        stream.EndDoc();
    }
    prtpage::Apply();
}
