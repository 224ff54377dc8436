// The library's activation context, which gives our windows the common controls of our manifest in any host.
// It is taken when the library is loaded and released when it is unloaded.
#pragma once

#include "platform/win32.h"

// Keeps a context active on this thread for the scope. Does nothing when the library has no context.
class [[nodiscard]] ActivationContextGuard {
public:
    enum class Context { Library, ProcessDefault };

    explicit ActivationContextGuard(Context context = Context::Library);
    ActivationContextGuard(const ActivationContextGuard&) = delete;
    ActivationContextGuard& operator=(const ActivationContextGuard&) = delete;
    ~ActivationContextGuard();

private:
    ULONG_PTR m_cookie = 0;
    bool m_active = false;
};

// CreatePropertySheetPageW for a page whose window is then made in the library's context, whoever shows it.
[[nodiscard]] HPROPSHEETPAGE CreatePropertySheetPageInContext(const PROPSHEETPAGEW& page);
