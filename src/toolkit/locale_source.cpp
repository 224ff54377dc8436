// Reads resources from a library file.
#include "toolkit/locale_source.h"

ULocaleSource_DLL::ULocaleSource_DLL(const OString& fileName, unsigned flags) : m_fileName(fileName), m_flags(flags) {}

ULocaleSource_DLL::~ULocaleSource_DLL()
{
    m_module.Reset();  // a loaded library cannot be deleted
    if (m_flags & kDeleteFile)
        DeleteFileW(m_fileName.WideStr());
}

HANDLE ULocaleSource_DLL::LoadHandle(HandleKind kind, const wchar_t* name)
{
    if (!Load())
        return nullptr;
    switch (kind) {
    case HandleKind::Cursor: return LoadCursorW(m_module.Get(), name);
    case HandleKind::Bitmap: return LoadBitmapW(m_module.Get(), name);
    case HandleKind::Icon: return LoadIconW(m_module.Get(), name);
    case HandleKind::Menu: return LoadMenuW(m_module.Get(), name);
    }
    return nullptr;
}

unsigned ULocaleSource_DLL::GetResourceSize(const wchar_t* type, const wchar_t* name)
{
    const HRSRC resource = Find(type, name);
    return resource ? SizeofResource(m_module.Get(), resource) : 0;
}

const void* ULocaleSource_DLL::GetResourceData(const wchar_t* type, const wchar_t* name)
{
    const HRSRC resource = Find(type, name);
    const HGLOBAL loaded = resource ? LoadResource(m_module.Get(), resource) : nullptr;
    return loaded ? LockResource(loaded) : nullptr;
}

bool ULocaleSource_DLL::Load()
{
    if (!m_module)
        m_module.Reset(LoadLibraryW(m_fileName.WideStr()));
    return static_cast<bool>(m_module);
}

HRSRC ULocaleSource_DLL::Find(const wchar_t* type, const wchar_t* name)
{
    return Load() ? FindResourceW(m_module.Get(), name, type) : nullptr;
}
