// The driver information report, which the About page opens.
#pragma once

#include "pages/driver/report/information.h"

struct CapabilitiesData;

class ppVersion : public ppInformation {
public:
    // Whether the model's release file marks this driver as not released; the report then names its sources.
    [[nodiscard]] bool IsDevelopmentBuild() const { return m_developmentBuild; }
    [[nodiscard]] const CapabilitiesData& GetCapabilities() const { return *m_capabilities; }

private:
    void Init() override;
    [[nodiscard]] bool BuildReport() override;

    bool m_developmentBuild = false;
    const CapabilitiesData* m_capabilities = nullptr;  // the model's
};
