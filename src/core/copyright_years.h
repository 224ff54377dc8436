// The years of a copyright notice.
#pragma once

#include "foundation/string.h"

struct CopyrightYears {
    // "(C) 2003-2012 Corvane" gives both years, a single year stands for both, and a notice without one gives zeros.
    [[nodiscard]] static CopyrightYears Parse(const OString& notice);

    int First = 0;
    int Last = 0;
};
