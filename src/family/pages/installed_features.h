// The installed features dialog: which optional font memories the printer has. Their fonts join the model's own.
#pragma once

#include "core/page/prtpage.h"

class ppInstalledFeatures : public prtpage {
public:
    static constexpr const char* kTemplate = "DLG_INSTALLEDFEATURES";

protected:
    void Init() override;
    void UpdateControls(bool all) override;
    void Apply() override;
    [[nodiscard]] const char* GetHelpTopic() const override { return "/norvik/InstalledFeatures.html"; }

private:
    [[nodiscard]] bool StoreFontOptions();
};
