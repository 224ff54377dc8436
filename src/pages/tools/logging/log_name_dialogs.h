// The two dialogs that ask for a log's name. OK refuses a name that no key can hold, and leaves the dialog open.
#pragma once

#include "core/page/prtpage.h"
#include "pages/tools/logging/logging_base_page.h"
#include "toolkit/edit.h"

// Renames the published log.
class ppLogging_LogRename : public LoggingBasePage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    [[nodiscard]] bool Validate() override;
    void Apply() override;

private:
    UEdit m_name;
};

// Adds a log of jobs in the fixed layout of version 7.0.x.
class ppLogging_AddLegacyLog : public prtpage {
protected:
    void Init() override;
    void UpdateControls(bool all) override;
    [[nodiscard]] bool Validate() override;
    void Apply() override;

private:
    UEdit m_name;
};
