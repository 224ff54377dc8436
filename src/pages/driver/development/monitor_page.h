// The development page for what the port monitor logs.
#pragma once

#include "core/page/prtpage.h"

// Only the port monitor reads these values. The controls hold them until Apply.
class ppDevelopmentMonitor : public prtpage {
protected:
    void UpdateControls(bool all) override;
    void Apply() override;
};
