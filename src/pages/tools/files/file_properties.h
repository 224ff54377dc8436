// The property page of the files and folders selected in the file manager. It can rename a single file.
#pragma once

#include "comm/file_system.h"
#include "core/page/prtpage.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"

#include <vector>

// What the caller publishes for the page.
namespace ObjectName {
inline constexpr const char* kFileSelection = "FilePropertiesArray";          // a std::vector<FileProperties>
inline constexpr const char* kFileLocationPath = "FileLocationPath";          // an OString: the first entry's path
inline constexpr const char* kFileCurrentDirectory = "FileCurrentDirectory";  // an OString: the entries' folder
inline constexpr const char* kFileSystem = "FileSystem";
inline constexpr const char* kFileRename = "FileRename";  // a bool. In: renaming is allowed. Out: it has happened.
}  // namespace ObjectName

class ppFileProperties_File : public prtpage {
public:
    static constexpr const char* kTemplate = "*:TOOLS/^FILE_PROPERTIES";

protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void Apply() override;
    [[nodiscard]] uint32_t GetStateChecksum() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/base/ManageFiles.html"; }

private:
    void Rename();

    void ShowIcon();
    void ShowName();
    void ShowAttribute(int checkBox, uint16_t flag) const;
    [[nodiscard]] OString CountEntries() const;
    [[nodiscard]] OString DescribeType() const;
    [[nodiscard]] OString DescribeSize() const;
    [[nodiscard]] OString FormatCount(unsigned text, unsigned count) const;

    std::vector<FileProperties> m_selection;
    OString m_locationPath;
    OString m_folder;
    FileSystem* m_files = nullptr;
    bool* m_renamed = nullptr;
    bool m_mayRename = false;  // never without the two pointers
    OString m_storedName;
    OString m_editedName;

    UImage m_icon;
    UEdit m_name;
};
