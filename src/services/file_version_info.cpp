// The version resource of a file.
#include "services/file_version_info.h"

#include "foundation/raise_error.h"
#include "services/exception.h"

#include <new>
#include <string_view>

namespace {

// Language and code page (UTF-16): neutral, system default, user default, US English.
constexpr const char* kTranslations[] = {"000004B0", "080004B0", "040004B0", "040904B0"};

[[noreturn]] void RaiseLoadError(DWORD errorCode, int line)
{
    RaiseLocatedError(errorCode, line, "FileVersionInfo::_GetFileVersionInfo", ".\\FileVersionInfo");
}

}  // namespace

FileVersionInfo::FileVersionInfo(const OString& path) : m_path(path)
{
    // Callers catch the error as an OException, with or without a handler frame around them.
    RunTranslatingFaults([this] { _GetFileVersionInfo(); });
}

void FileVersionInfo::_GetFileVersionInfo()
{
    const DWORD size = GetFileVersionInfoSizeW(m_path.WideStr(), nullptr);
    if (size == 0)
        RaiseLoadError(GetLastError(), __LINE__);
    try {
        m_block.resize(size);
    } catch (const std::bad_alloc&) {
        RaiseLoadError(ERROR_OUTOFMEMORY, __LINE__);
    }
    if (!GetFileVersionInfoW(m_path.WideStr(), 0, size, m_block.data()))
        RaiseLoadError(GetLastError(), __LINE__);
}

const VS_FIXEDFILEINFO* FileVersionInfo::GetFixedFileInfo() const
{
    void* info = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(m_block.data(), L"\\", &info, &size) || size < sizeof(VS_FIXEDFILEINFO))
        return nullptr;
    return static_cast<const VS_FIXEDFILEINFO*>(info);
}

OString FileVersionInfo::GetStringValue(const OString& name) const
{
    for (const char* translation : kTranslations) {
        if (const std::optional<OString> value = FindStringValue(translation, name))
            return *value;
    }
    return {};
}

std::optional<OString> FileVersionInfo::GetFirstTranslation() const
{
    struct Translation {
        WORD Language, CodePage;
    };

    void* table = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(m_block.data(), L"\\VarFileInfo\\Translation", &table, &size) || size < sizeof(Translation))
        return std::nullopt;
    const auto* first = static_cast<const Translation*>(table);
    return OString::FromHex32(MAKELONG(first->CodePage, first->Language));
}

std::optional<OString> FileVersionInfo::FindStringValue(const OString& translation, const OString& name) const
{
    const OString query = "\\StringFileInfo\\" + translation + "\\" + name;
    void* text = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(m_block.data(), query.WideStr(), &text, &length))
        return std::nullopt;
    return OString(std::wstring_view(static_cast<const wchar_t*>(text), length));
}
