// The second page of the logging sheet: whether and where each job's printer code is recorded, and the recordings.
#pragma once

#include "foundation/string_array.h"
#include "pages/tools/logging/logging_base_page.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/list_box.h"

class DriverSettings;

class ppLogging_PrinterCode : public LoggingBasePage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void OnTimer(UINT id) override;
    void Apply() override;
    [[nodiscard]] uint32_t GetStateChecksum() override;

private:
    CommandResult OnButton(int id);
    CommandResult OnDirectoryEdit(int code);
    CommandResult OnFileList(int code);
    void EnableForUser();

    void Browse();
    void StoreDirectory(const OString& directory);
    void ShowStoredDirectory();
    void RefreshFileList();

    void ViewSelectedFiles() const;
    void SendSelectedFiles() const;
    void DeleteFiles(const OStringArray& names);
    [[nodiscard]] OString PathOf(const OString& fileName) const { return m_directory + '\\' + fileName; }

    DriverSettings* m_settings = nullptr;
    UCheckBox m_record;
    UCheckBox m_overwrite;
    UEdit m_directoryEdit;
    UListBox m_files;
    OStringArray m_fileNames;  // as listed
    OString m_directory;       // follows the typing; the settings get it when the edit is left
};
