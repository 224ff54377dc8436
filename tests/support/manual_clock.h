// Lets a test set the tick count that the linked driver code sees.
#pragma once

#include "common/import_redirection.h"

#include <memory>

struct ManualClock {
    DWORD Now = 5000;
    std::shared_ptr<void> Redirection =
        REDIRECT_IMPORT(GetModuleHandleW(nullptr), GetTickCount, [this](auto) { return Now; });
};
