// An edit field for a scale factor, which the user reads and types as a percentage.
#pragma once

#include "foundation/number_text.h"
#include "toolkit/edit.h"

class UEdit_Percent : public UEdit {
public:
    // Whatever was typed gives 2.5 % to 4000 %.
    [[nodiscard]] float GetRatio() const { return ParsePercentText(GetText()); }
    // The field shows fewer places than a factor holds: while it still reads as `shown`, that is the factor.
    [[nodiscard]] float GetRatio(float shown) const
    {
        return GetText() == FormatNumberText(shown) ? shown : GetRatio();
    }
    void SetRatio(float ratio) { SetText(FormatNumberText(ratio)); }
    // Rewrites what was typed as it is understood.
    void Normalize() { SetRatio(GetRatio()); }
};
