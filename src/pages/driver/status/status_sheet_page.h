// The base of the status monitoring sheet's pages, which all edit the DriverSettings that the sheet's opener publishes.
#pragma once

#include "core/page/prtpage.h"
#include "core/shared_words_ids.h"
#include "settings/driver_settings.h"

class StatusSheetPage : public prtpage {
protected:
    void Init() override
    {
        prtpage::Init();
        m_settings = NamedObjects().Find<DriverSettings>(ObjectName::kDriverSettings);
    }

    // Saves what any of the pages has changed.
    void Apply() override
    {
        prtpage::Apply();
        if (!m_settings->Save())
            MessageBox(IDS_SETTINGS_NOT_STORED, IDS_SETTINGS_NOT_STORED_CAPTION, MB_ICONERROR);
    }

    [[nodiscard]] DriverSettings& Settings() const { return *m_settings; }
    [[nodiscard]] bool IsMonitoring() const { return m_settings->IsStatusMonitoringEnabled(); }

private:
    DriverSettings* m_settings = nullptr;
};
