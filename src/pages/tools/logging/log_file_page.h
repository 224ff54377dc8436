// The base of the pages that set a log's directory and the naming of its files.
#pragma once

#include "logging/log_definition.h"
#include "pages/tools/logging/logging_base_page.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"

// Changes go into the published log at once. A derived page passes on the commands that are not its own.
class LogFilePage : public LoggingBasePage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;

    // The choices depend on the log's type, and their example file names on its name and format.
    void FillNamingChoices();

private:
    CommandResult OnDirectoryEdit(int code);
    CommandResult SelectNaming();
    CommandResult Browse();
    void ShowDirectory();
    void AddNamingChoice(unsigned textId, LogFileNaming naming);

    UEdit m_directory;
    UComboBox_Data<LogFileNaming> m_naming;
    bool m_showingDirectory = false;
};
