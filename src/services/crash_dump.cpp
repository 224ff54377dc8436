// Crash dumps of this process.
#include "services/crash_dump.h"

#include "foundation/lock.h"
#include "platform/handles.h"
#include "platform/minidump.h"
#include "platform/security.h"
#include "services/module.h"
#include "services/paths.h"
#include "services/registry.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr int kCounterDigits = 4;
constexpr int kMaxDumps = 10000;
constexpr auto kDumpType = static_cast<MINIDUMP_TYPE>(MiniDumpWithDataSegs | MiniDumpWithHandleData |
                                                      MiniDumpWithUnloadedModules | MiniDumpWithPrivateReadWriteMemory);

struct DumpFile {
    UniqueHandle Handle;
    OString Path;
};

// Every user may write the registry value, and this may be the spooler: the value can only select the driver's own
// copy, and the system's is not searched for.
UniqueModule LoadDebugLibrary()
{
    const OString ownCopy = GetDebugLibraryPath();
    if (ORegistry().GetString(GetDebugLibraryRegistryPath()).EqualsNoCase(ownCopy)) {
        if (UniqueModule library{LoadLibraryW(ownCopy.WideStr())})
            return library;
    }
    return UniqueModule(LoadLibraryW((GetSystemDirectoryPath() + "\\dbghelp.dll").WideStr()));
}

struct DumpFolder {
    UniqueHandle Handle;  // held while the dump is written, so that the folder cannot be moved away
    OString Path;
};

// The user of the process itself: a thread that impersonates a client is not who owns what the process keeps.
std::optional<OString> ProcessUserSid()
{
    UniqueHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put()))
        return std::nullopt;
    DWORD size = 0;
    GetTokenInformation(token.Get(), TokenUser, nullptr, 0, &size);
    std::vector<uint8_t> record(size);
    UniqueLocal<wchar_t*> text;
    if (record.empty() || !GetTokenInformation(token.Get(), TokenUser, record.data(), size, &size) ||
        !ConvertSidToStringSidW(reinterpret_cast<const TOKEN_USER*>(record.data())->User.Sid, text.Put()))
        return std::nullopt;
    return OString(text.Get());
}

bool IsTrustedOwner(PSID owner, const OString& processUser)
{
    UniqueLocal<wchar_t*> text;
    return IsWellKnownSid(owner, WinLocalSystemSid) || IsWellKnownSid(owner, WinBuiltinAdministratorsSid) ||
           (ConvertSidToStringSidW(owner, text.Put()) && processUser == OString(text.Get()));
}

// A dump holds the process's private memory, and the temporary folder may be the machine's: the folder must be a real
// one that the process's user, the system or the administrators own, or whoever made it could read the dumps.
std::optional<DumpFolder> OpenPrivateFolder(const OString& path, const OString& processUser)
{
    constexpr DWORD kShareAllButDeletion = FILE_SHARE_READ | FILE_SHARE_WRITE;
    UniqueHandle folder(CreateFileW(path.WideStr(), READ_CONTROL | FILE_READ_ATTRIBUTES, kShareAllButDeletion, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!folder || !GetFileInformationByHandle(folder.Get(), &information))
        return std::nullopt;
    const DWORD attributes = information.dwFileAttributes;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) || (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return std::nullopt;

    PSID owner = nullptr;
    UniqueLocal<PSECURITY_DESCRIPTOR> descriptor;
    if (GetSecurityInfo(folder.Get(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                        descriptor.Put()) != ERROR_SUCCESS ||
        !owner || !IsTrustedOwner(owner, processUser))
        return std::nullopt;
    return DumpFolder{std::move(folder), path};
}

// A folder that is made here gets an access list of its own, which its dumps inherit.
std::optional<DumpFolder> MakeDumpFolder()
{
    const OString temporaryFolder = GetTemporaryDirectoryPath();
    const std::optional<OString> processUser = ProcessUserSid();
    if (temporaryFolder.IsEmpty() || !processUser)
        return std::nullopt;

    const OString path = temporaryFolder + L"Corvane";
    const OString privateAccess = "D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;FA;;;" + *processUser + ")";
    UniqueLocal<PSECURITY_DESCRIPTOR> descriptor;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(privateAccess.WideStr(), SDDL_REVISION_1,
                                                              descriptor.Put(), nullptr))
        return std::nullopt;
    SECURITY_ATTRIBUTES security{sizeof security, descriptor.Get(), FALSE};
    if (!CreateDirectoryW(path.WideStr(), &security) && GetLastError() != ERROR_ALREADY_EXISTS)
        return std::nullopt;
    return OpenPrivateFolder(path, *processUser);
}

// Creating the file is also the test for a free name, so two processes that fail at once cannot pick the same.
std::optional<DumpFile> CreateDumpFile(const OString& folder)
{
    for (int counter = 0; counter < kMaxDumps; ++counter) {
        const OString path = folder + "\\cvcrash_" + OString::FromNumber(counter, kCounterDigits) + ".dmp";
        UniqueHandle file(CreateFileW(path.WideStr(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, CREATE_NEW, 0, nullptr));
        if (file)
            return DumpFile{std::move(file), path};
        if (GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<OString> WriteMiniDump(StructuredException cause)
{
    // The debug library serves one thread at a time, and threads of the host may fail together.
    static OCriticalSection oneDumpAtATime;
    const OScopedLock locked(oneDumpAtATime);

    const UniqueModule library = LoadDebugLibrary();
    auto* writeDump = library ? FindExport<decltype(MiniDumpWriteDump)>(library.Get(), "MiniDumpWriteDump") : nullptr;
    if (!writeDump)
        return std::nullopt;

    const auto folder = MakeDumpFolder();
    const auto file = folder ? CreateDumpFile(folder->Path) : std::nullopt;
    if (!file)
        return std::nullopt;

    EXCEPTION_POINTERS pointers = cause.Pointers();
    MINIDUMP_EXCEPTION_INFORMATION information{GetCurrentThreadId(), &pointers, TRUE};
    if (!writeDump(GetCurrentProcess(), GetCurrentProcessId(), file->Handle.Get(), kDumpType, &information, nullptr,
                   nullptr))
        return std::nullopt;
    return file->Path;
}
