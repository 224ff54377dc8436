// The development page for the renderer's debugging switches and for where their output goes.
#pragma once

#include "core/page/prtpage.h"

// Only the rendering library reads these values. The controls hold them until Apply.
class ppDevelopmentOutput : public prtpage {
protected:
    void UpdateControls(bool all) override;
    void Apply() override;
};
