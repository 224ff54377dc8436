// The places from which a locale takes its texts, templates, menus and icons.
#pragma once

#include "foundation/string.h"
#include "platform/handles.h"
#include "platform/win32.h"

// Types and names follow the Win32 convention: a text, or a number made with MAKEINTRESOURCEW.
class ULocaleSource {
public:
    enum class HandleKind { Cursor = 1, Bitmap = 2, Icon = 3, Menu = 4 };

    virtual ~ULocaleSource() = default;

    // Null when the resource is missing.
    [[nodiscard]] virtual HANDLE LoadHandle(HandleKind kind, const wchar_t* name) = 0;
    // In bytes; 0 when the resource is missing.
    [[nodiscard]] virtual unsigned GetResourceSize(const wchar_t* type, const wchar_t* name) = 0;
    // Valid while the source lives; null when the resource is missing.
    [[nodiscard]] virtual const void* GetResourceData(const wchar_t* type, const wchar_t* name) = 0;
};

// A resource library, loaded on first use. One that cannot be loaded behaves as a source that has nothing.
class ULocaleSource_DLL final : public ULocaleSource {
public:
    // The file is a temporary copy that goes when the source does.
    static constexpr unsigned kDeleteFile = 1;

    explicit ULocaleSource_DLL(const OString& fileName, unsigned flags = 0);
    ~ULocaleSource_DLL() override;

    [[nodiscard]] HANDLE LoadHandle(HandleKind kind, const wchar_t* name) override;
    [[nodiscard]] unsigned GetResourceSize(const wchar_t* type, const wchar_t* name) override;
    [[nodiscard]] const void* GetResourceData(const wchar_t* type, const wchar_t* name) override;

private:
    [[nodiscard]] bool Load();
    [[nodiscard]] HRSRC Find(const wchar_t* type, const wchar_t* name);

    OString m_fileName;
    UniqueModule m_module;
    unsigned m_flags;
};
