// The monitor library's part in the older query protocol: waiting for a query job.
#include "common/registry_key.h"

// The stand-in monitor has run the job by the time it leaves the spooler, so there is nothing to wait for. The command
// is kept for tests to read.
extern "C" __declspec(dllexport) int Query(HWND, const wchar_t* command)
{
    RegistryKey::StandIns().SetText(L"Last Query Command", command);
    return std::wstring_view(command).starts_with(L"open \"");
}
