// Loading and unloading the library. It has a folder, and so an object file, of its own: programs that link the core
// have no DllMainCRTStartup.
#include "platform/win32.h"
#include "services/module.h"
#include "services/resource_cache.h"

extern "C" {

// The run time's entry. It constructs the static objects before it calls DllMain, and destroys them after the last
// call.
BOOL WINAPI DllMainCRTStartup(HANDLE module, DWORD reason, void* reserved);

// The library's entry point.
BOOL WINAPI DllInitialize(HINSTANCE module, DWORD reason, void* reserved)
{
    return reason == DLL_PROCESS_ATTACH || reason == DLL_PROCESS_DETACH ? DllMainCRTStartup(module, reason, reserved)
                                                                        : TRUE;
}

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH) {
        DisableThreadLibraryCalls(module);
        SetModuleInstance(module);
        CreateResourceCache();
    } else if (reason == DLL_PROCESS_DETACH) {
        DestroyResourceCache();
    }
    return TRUE;
}
}
