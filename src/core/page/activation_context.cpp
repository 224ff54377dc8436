// Holds the library's activation context and creates pages in it.
#include "core/page/activation_context.h"

#include "platform/handles.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

constexpr DWORD kSheetPageSizeWithContext = offsetof(PROPSHEETPAGEW, hActCtx) + sizeof(HANDLE);
static_assert(kSheetPageSizeWithContext == 96);

// FALSE on a system that has no such function.
template <typename Function, typename... Arguments>
BOOL CallKernel(const char* name, Arguments... arguments)
{
    Function* function = FindExport<Function>(GetModuleHandleW(L"kernel32.dll"), name);
    return function ? function(arguments...) : FALSE;
}

void ReleaseContext(HANDLE context)
{
    if (auto* release = FindExport<decltype(ReleaseActCtx)>(GetModuleHandleW(L"kernel32.dll"), "ReleaseActCtx"))
        release(context);
}

HANDLE TakeCurrentContext()
{
    HANDLE context = nullptr;
    CallKernel<decltype(GetCurrentActCtx)>("GetCurrentActCtx", &context);
    return context;
}

// The loader keeps the context of the library's manifest active while the library's initialisers run.
const UniqueResource<HANDLE, ReleaseContext> g_libraryContext(TakeCurrentContext());

}  // namespace

ActivationContextGuard::ActivationContextGuard(Context context)
{
    const HANDLE handle = context == Context::Library ? g_libraryContext.Get() : nullptr;
    m_active = g_libraryContext && CallKernel<decltype(ActivateActCtx)>("ActivateActCtx", handle, &m_cookie);
}

ActivationContextGuard::~ActivationContextGuard()
{
    if (m_active)
        CallKernel<decltype(DeactivateActCtx)>("DeactivateActCtx", DWORD{0}, m_cookie);
}

HPROPSHEETPAGE CreatePropertySheetPageInContext(const PROPSHEETPAGEW& page)
{
    if (!g_libraryContext)
        return CreatePropertySheetPageW(&page);

    PROPSHEETPAGEW copy{};
    std::memcpy(&copy, &page, std::min<size_t>(page.dwSize, sizeof copy));
    copy.dwSize = kSheetPageSizeWithContext;
    copy.dwFlags |= PSP_USEFUSIONCONTEXT;
    copy.hActCtx = g_libraryContext.Get();

    const ActivationContextGuard context;
    return CreatePropertySheetPageW(&copy);
}
