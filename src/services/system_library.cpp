// Libraries that come with Windows.
#include "services/system_library.h"

#include "foundation/string.h"
#include "services/paths.h"

UniqueModule LoadSystemLibrary(const wchar_t* fileName)
{
    if (HMODULE library = LoadLibraryExW(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32))
        return UniqueModule(library);
    // Windows 7 knows the flag only once it is updated. The full path names the same file, but is not redirected.
    if (GetLastError() != ERROR_INVALID_PARAMETER)
        return {};
    return UniqueModule(LoadLibraryW((GetSystemDirectoryPath() + "\\" + OString(fileName)).WideStr()));
}
