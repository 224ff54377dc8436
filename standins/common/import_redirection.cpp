#include "common/import_redirection.h"

#include <cstring>

namespace {

template <typename T>
T* At(HMODULE module, ULONGLONG offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}

void** FindImportEntry(HMODULE module, const char* name)
{
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (const auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name; ++library) {
        void** entry = At<void*>(module, library->FirstThunk);
        for (const auto* lookup = At<ULONGLONG>(module, library->OriginalFirstThunk); *lookup; ++lookup, ++entry) {
            if (!IMAGE_SNAP_BY_ORDINAL(*lookup) &&
                std::strcmp(At<char>(module, *lookup + offsetof(IMAGE_IMPORT_BY_NAME, Name)), name) == 0)
                return entry;
        }
    }
    return nullptr;
}

void* Exchange(void** entry, void* function)
{
    DWORD protection = 0;
    VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection);
    void* previous = std::exchange(*entry, function);
    VirtualProtect(entry, sizeof *entry, protection, &protection);
    return previous;
}

}  // namespace

ImportPatch::ImportPatch(HMODULE module, const char* name, void* replacement) : m_entry(FindImportEntry(module, name))
{
    if (m_entry)
        m_previous = Exchange(m_entry, replacement);
}

ImportPatch::~ImportPatch()
{
    if (m_entry)
        Exchange(m_entry, m_previous);
}
