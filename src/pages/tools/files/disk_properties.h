// The property page of a drive selected in the file manager. It changes nothing.
#pragma once

#include "comm/file_system.h"
#include "core/page/prtpage.h"
#include "toolkit/image.h"

// What the caller publishes for the page.
namespace ObjectName {
inline constexpr const char* kDiskSelection = "DiskProperties";  // a DiskInformation
}  // namespace ObjectName

// Of several drives, it names the first and adds up the sizes.
class ppFileProperties_Disk : public prtpage {
public:
    static constexpr const char* kTemplate = "*:TOOLS/^DISK_PROPERTIES";

protected:
    void Init() override;
    void UpdateControls(bool all) override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/ManageFiles.html"; }

private:
    void ShowIdentity(const DiskProperties& drive);
    void ShowSum(int control, uint32_t DiskProperties::*size) const;

    DiskInformation m_drives;
    UImage m_icon;
};
