// The driver UI object of the Norvik printers: their pages, actions, storage and file-name rules.
#pragma once

#include "core/prtui.h"
#include "family/extstream.h"

class extui : public prtui {
public:
    [[nodiscard]] bool IsSerialPort() override;

    [[nodiscard]] unsigned GetActionFlags(prtpage& page, int action) override;
    void DoAction(prtpage& page, int action) override;

    [[nodiscard]] StorageLocationOptions GetStorageLocationOptions() override;
    void GetFontDownloadOptions(FontDownloadOptions& options) override;
    // A name is 1 to 8 letters, digits and underscores, stored in capitals. A font's gets the extension of its kind;
    // that of any other file may have one of up to three characters.
    [[nodiscard]] bool MakeFontFileName(FontFileRecord& file) override;
    [[nodiscard]] bool CheckFileName(FontFileRecord& file) override;
    [[nodiscard]] bool UpdateDownloadedFontStatus(const UWindow& page) override;

protected:
    void LoadFromModel() override;
    int AddPages(unsigned mode) override;
    [[nodiscard]] std::unique_ptr<FileSystem> CreatePrinterFileSystem() override;

private:
    static constexpr int kLongestFileName = 8;  // without its extension

    [[nodiscard]] bool CanManageFiles();
    void SendCommandJob(int action, const char* command);
    void ListLocations(OTypedArray<int>& ids, OStringArray& names);
    // Each puts the part into capitals, or gives false and the reason in the record.
    [[nodiscard]] bool CheckNamePart(OString& name, FontFileRecord& file);
    [[nodiscard]] bool CheckCharacters(OString& part, FontFileRecord& file);
    bool RefuseAsInvalid(FontFileRecord& file);

    extstream m_commandStream;
};
