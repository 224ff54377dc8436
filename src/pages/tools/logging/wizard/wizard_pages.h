// The four pages of the log wizard. Each choice goes into the published log at once.
#pragma once

#include "logging/log_definition.h"
#include "pages/tools/logging/log_file_page.h"
#include "pages/tools/logging/logging_base_page.h"
#include "toolkit/edit.h"
#include "toolkit/radio_button.h"

namespace ObjectName {
inline constexpr const char* kLogApply = "LogApply";  // a bool that Finish sets
}  // namespace ObjectName

// Makes a page one on which the wizard can be finished.
template <typename Page>
class LogWizardStep : public Page {
protected:
    void Apply() override
    {
        Page::Apply();
        *this->NamedObjects().template Find<bool>(ObjectName::kLogApply) = true;
    }
};

class ppLoggingWizard_Welcome : public LoggingBasePage {
protected:
    void Init() override;
    void OnSetActive() override;
};

class ppLoggingWizard_LogType : public LogWizardStep<LoggingBasePage> {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void OnSetActive() override { UpdateWizardButtons(); }
    [[nodiscard]] bool OnKillActive() override { return TakeTypedName(); }

private:
    CommandResult SelectType();
    CommandResult OnNameEdit(int code);
    void ProposeName();
    [[nodiscard]] bool IsTypedNameUsable() const;
    // False when the name is another log's and the user would rather keep that log.
    bool TakeTypedName();
    void UpdateWizardButtons() const;

    URadioButton_Data<LogKind> m_type;
    UEdit m_name;
    bool m_asking = false;  // the question takes the focus from the name
};

class ppLoggingWizard_Format : public LogWizardStep<LoggingBasePage> {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void OnSetActive() override;

private:
    CommandResult SelectFormat(LogFormat format);

    URadioButton_Data<LogFormat> m_format;
    int m_noFileButton = 0;  // its index in m_format
};

class ppLoggingWizard_FileSetup : public LogWizardStep<LogFilePage> {
protected:
    void OnSetActive() override;
};
