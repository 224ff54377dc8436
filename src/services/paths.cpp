// File paths and well-known folders.
#include "services/paths.h"

#include "foundation/ascii.h"
#include "platform/win32.h"

#include <algorithm>
#include <string_view>

namespace {

// For the Windows functions that fill a buffer and return the length, or the size needed when it is too small.
template <typename Query>
OString QueryPath(Query query)
{
    wchar_t buffer[MAX_PATH];
    const DWORD length = query(buffer, MAX_PATH);
    return length < MAX_PATH ? std::wstring_view(buffer, length) : std::wstring_view();
}

}  // namespace

OString GetFolderPart(const OString& path)
{
    const int separator = path.ReverseFind('\\');
    return separator == kNotFound ? OString() : path.Left(separator);
}

OString GetFileNamePart(const OString& path)
{
    const int separator = path.ReverseFind('\\');
    return separator == kNotFound ? path : path.Mid(separator + 1);
}

OString GetSystemDirectoryPath()
{
    return QueryPath(GetSystemDirectoryW);
}

OString GetWindowsDirectoryPath()
{
    return QueryPath(GetWindowsDirectoryW);
}

OString GetSystemWindowsDirectoryPath()
{
    return QueryPath(GetSystemWindowsDirectoryW);
}

OString GetTemporaryDirectoryPath()
{
    return QueryPath([](wchar_t* buffer, DWORD size) { return GetTempPathW(size, buffer); });
}

void ContractEnvironmentVariable(OString& path, const OString& name)
{
    const OString value =
        QueryPath([&](wchar_t* buffer, DWORD size) { return GetEnvironmentVariableW(name.WideStr(), buffer, size); });

    OString contracted;
    std::wstring_view rest = path.WideView();
    while (const auto match = std::ranges::search(rest, value.WideView(), {}, FoldAsciiCase, FoldAsciiCase)) {
        contracted += OString(std::wstring_view(rest.begin(), match.begin())) + L'%' + name + L'%';
        rest = {match.end(), rest.end()};
    }
    path = contracted + rest;
}

void ContractEnvironmentPaths(OString& path)
{
    // The drive comes last, so that it is contracted only where no folder matched.
    for (const char* name : {"USERPROFILE", "ALLUSERSPROFILE", "ProgramFiles", "SystemRoot", "SystemDrive"})
        ContractEnvironmentVariable(path, name);
}
