// The first page of a log's edit sheet, in one form for each kind of file.
#pragma once

#include "pages/tools/logging/log_file_page.h"
#include "toolkit/edit.h"

class ppLoggingEdit_OptionsCSV : public LogFilePage {
protected:
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void Apply() override;
    [[nodiscard]] uint32_t GetStateChecksum() override;
};

class ppLoggingEdit_OptionsLinear : public LogFilePage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void Apply() override;
    [[nodiscard]] uint32_t GetStateChecksum() override;

private:
    CommandResult OnDataOffsetEdit(int code);
    void ShowDataOffset();

    UEdit m_dataOffset;
    bool m_showingDataOffset = false;
};
