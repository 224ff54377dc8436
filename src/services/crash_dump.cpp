// Crash dumps of this process.
#include "services/crash_dump.h"

#include "foundation/lock.h"
#include "platform/handles.h"
#include "platform/minidump.h"
#include "services/module.h"
#include "services/paths.h"
#include "services/registry.h"

#include <utility>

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

std::optional<OString> MakeDumpFolder()
{
    const OString temporaryFolder = GetTemporaryDirectoryPath();
    if (temporaryFolder.IsEmpty())
        return std::nullopt;
    const OString folder = temporaryFolder + L"Corvane";
    if (!CreateDirectoryW(folder.WideStr(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return std::nullopt;
    return folder;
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
    const auto file = folder ? CreateDumpFile(*folder) : std::nullopt;
    if (!file)
        return std::nullopt;

    EXCEPTION_POINTERS pointers = cause.Pointers();
    MINIDUMP_EXCEPTION_INFORMATION information{GetCurrentThreadId(), &pointers, TRUE};
    if (!writeDump(GetCurrentProcess(), GetCurrentProcessId(), file->Handle.Get(), kDumpType, &information, nullptr,
                   nullptr))
        return std::nullopt;
    return file->Path;
}
