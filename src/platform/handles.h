// Owners for Windows handles, so that no function needs clean-up code.
#pragma once

#include "platform/win32.h"

#include <utility>

// Owns one handle and gives it to `Close`. Null and INVALID_HANDLE_VALUE both mean "none".
template <typename Handle, auto Close>
class UniqueResource {
public:
    UniqueResource() = default;
    explicit UniqueResource(Handle handle) : m_handle(handle) {}
    UniqueResource(UniqueResource&& other) noexcept : m_handle(other.Release()) {}
    UniqueResource& operator=(UniqueResource&& other) noexcept
    {
        Reset(other.Release());
        return *this;
    }
    ~UniqueResource() { Reset(); }

    [[nodiscard]] Handle Get() const { return m_handle; }
    explicit operator bool() const { return m_handle && static_cast<void*>(m_handle) != INVALID_HANDLE_VALUE; }

    // Closes the handle held and returns the place where a Windows call stores a new one.
    [[nodiscard]] Handle* Put()
    {
        Reset();
        return &m_handle;
    }

    // Hands the handle to the caller, who must close it.
    Handle Release() { return std::exchange(m_handle, nullptr); }

    void Reset(Handle handle = nullptr)
    {
        if (*this)
            Close(m_handle);
        m_handle = handle;
    }

private:
    Handle m_handle = nullptr;
};

using UniqueHandle = UniqueResource<HANDLE, CloseHandle>;
using UniqueFindHandle = UniqueResource<HANDLE, FindClose>;
using UniqueRegKey = UniqueResource<HKEY, RegCloseKey>;
using UniquePrinter = UniqueResource<HANDLE, ClosePrinter>;
using UniqueModule = UniqueResource<HMODULE, FreeLibrary>;
using UniqueDC = UniqueResource<HDC, DeleteDC>;
using UniqueFont = UniqueResource<HFONT, DeleteObject>;
using UniqueBitmap = UniqueResource<HBITMAP, DeleteObject>;
using UniqueBrush = UniqueResource<HBRUSH, DeleteObject>;
using UniquePen = UniqueResource<HPEN, DeleteObject>;
using UniqueRegion = UniqueResource<HRGN, DeleteObject>;
using UniqueIcon = UniqueResource<HICON, DestroyIcon>;
using UniqueMenu = UniqueResource<HMENU, DestroyMenu>;
using UniqueWindow = UniqueResource<HWND, DestroyWindow>;
using UniqueHook = UniqueResource<HHOOK, UnhookWindowsHookEx>;
using UniqueImageList = UniqueResource<HIMAGELIST, ImageList_Destroy>;

// Memory that Windows allocated with LocalAlloc; `Pointer` is the pointer type.
template <typename Pointer>
using UniqueLocal = UniqueResource<Pointer, LocalFree>;

// Runs an action when the scope ends, however it ends.
template <typename Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_action(); }

private:
    Action m_action;
};

// Keeps a pen, brush, font or bitmap selected into a device context for the scope.
class [[nodiscard]] ScopedSelectObject {
public:
    ScopedSelectObject(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    ScopedSelectObject(const ScopedSelectObject&) = delete;
    ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;
    ~ScopedSelectObject() { SelectObject(m_dc, m_previous); }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Borrows the device context of a window's client area, or of the screen for a null window.
class [[nodiscard]] ScopedWindowDC {
public:
    explicit ScopedWindowDC(HWND window = nullptr) : m_window(window), m_dc(GetDC(window)) {}
    ScopedWindowDC(const ScopedWindowDC&) = delete;
    ScopedWindowDC& operator=(const ScopedWindowDC&) = delete;
    ~ScopedWindowDC() { ReleaseDC(m_window, m_dc); }

    [[nodiscard]] HDC Get() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};
