// Where this library and its companion files are.
#include "services/module.h"

#include "foundation/fixed_text.h"
#include "services/paths.h"

namespace {

HMODULE moduleInstance = nullptr;

OString FileNameOf(HMODULE module)
{
    wchar_t path[MAX_PATH]{};
    GetModuleFileNameW(module, path, MAX_PATH);
    return TextOfField(path);
}

}  // namespace

void SetModuleInstance(HMODULE module)
{
    moduleInstance = module;
}

HMODULE GetModuleInstance()
{
    return moduleInstance;
}

OString GetModulePath()
{
    return FileNameOf(moduleInstance);
}

OString GetModuleFolder()
{
    return GetFolderPart(GetModulePath());
}

OString GetDriverDirectory()
{
    return GetModuleFolder();
}

OString GetProgramPath()
{
    return FileNameOf(nullptr);
}

OString GetNetworkMonitorLibraryPath()
{
    return GetDriverDirectory() + "\\cvnetmon.d64";
}

OString GetDebugLibraryName()
{
    return "cvdbghelp.d64";
}

OString GetDebugLibraryPath()
{
    return GetDriverDirectory() + "\\" + GetDebugLibraryName();
}

OString GetDebugLibraryRegistryPath()
{
    return "LOCAL_MACHINE:Software/Corvane/Drivers/Debug/dbghelp";
}
