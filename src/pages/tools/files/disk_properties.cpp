// The property page of a drive.
#include "pages/tools/files/disk_properties.h"

#include "core/named_objects.h"
#include "core/shared_words_ids.h"
#include "pages/tools/files/entry_kinds.h"
#include "pages/tools/files/entry_kinds_ids.h"
#include "pages/tools/files/file_properties_ids.h"
#include "pages/tools/files/storage_sizes.h"

void ppFileProperties_Disk::Init()
{
    prtpage::Init();
    if (const auto* drives = NamedObjects().Find<DiskInformation>(ObjectName::kDiskSelection))
        m_drives = *drives;
    m_icon.Attach(this, IDC_DISK_ICON);
}

void ppFileProperties_Disk::UpdateControls(bool all)
{
    if (!all || m_drives.empty())
        return;
    ShowIdentity(m_drives.front());
    ShowSum(IDC_DISK_TOTAL, &DiskProperties::TotalSize);
    ShowSum(IDC_DISK_USED, &DiskProperties::UsedSize);
    ShowSum(IDC_DISK_FREE, &DiskProperties::FreeSize);
}

void ppFileProperties_Disk::ShowIdentity(const DiskProperties& drive)
{
    const std::optional<EntryKind> kind = FindEntryKind(drive);
    m_icon.SetIcon(GetLocale()->LoadIcon(kind ? kind->Icon : IDI_HOST_DRIVE));
    SetControlText(IDC_DISK_NAME,
                   drive.Description.IsEmpty() ? drive.Name : drive.Name + "(" + drive.Description + ")");

    OString type = kind ? LoadString(kind->TypeName) : OString();
    if (drive.Flags & EntryFlag::kReadOnly)
        type += " " + LoadString(IDS_DISK_READ_ONLY);
    SetControlText(IDC_ENTRY_TYPE, type);
}

void ppFileProperties_Disk::ShowSum(int control, uint32_t DiskProperties::*size) const
{
    uint32_t sum = 0;
    for (const DiskProperties& drive : m_drives)
        sum = AddSizes(sum, drive.*size);
    SetControlText(control, sum == kUnknownSize ? LoadString(IDS_UNKNOWN) : FormatStorageSize(*GetLocale(), sum));
}
