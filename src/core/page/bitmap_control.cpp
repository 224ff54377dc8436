// The window procedure and the painting of "prtbitmap".
#include "core/page/bitmap_control.h"

#include "foundation/geometry.h"
#include "foundation/lock.h"
#include "platform/handles.h"
#include "services/exception_handler.h"
#include "services/module.h"
#include "toolkit/drawing.h"

#include <climits>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr const wchar_t* kBitmapControlClass = L"prtbitmap";
constexpr int kStateSlot = 0;  // in the window's extra bytes

// A new control shows nothing.
struct BitmapControlState {
    UniqueBitmap Bitmap;
    bool Transparent = false;
    std::optional<COLORREF> Color;
};

OCriticalSection g_registrationLock;
int g_registrationCount = 0;

// Goes through the pixels, since a bitmap of another depth than the screen's cannot be selected into a context.
void DrawBitmap(HDC dc, HBITMAP bitmap, POINT at, SIZE size)
{
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size.cx;
    format.bmiHeader.biHeight = size.cy;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = sizeof(RGBQUAD) * CHAR_BIT;
    std::vector<RGBQUAD> pixels(static_cast<size_t>(size.cx) * size.cy);
    if (GetDIBits(dc, bitmap, 0, size.cy, pixels.data(), &format, DIB_RGB_COLORS))
        SetDIBitsToDevice(dc, at.x, at.y, size.cx, size.cy, 0, 0, 0, size.cy, pixels.data(), &format, DIB_RGB_COLORS);
}

// Goes through a copy in the screen's format, so that the top-left pixel's colour is found again exactly.
void DrawTransparent(HDC dc, HBITMAP bitmap, POINT at, SIZE size)
{
    const UniqueDC source(CreateCompatibleDC(dc));
    const UniqueBitmap copy(CreateCompatibleBitmap(dc, size.cx, size.cy));
    const ScopedSelectObject selected(source.Get(), copy.Get());
    DrawBitmap(source.Get(), bitmap, {0, 0}, size);
    GdiTransparentBlt(dc, at.x, at.y, size.cx, size.cy, source.Get(), 0, 0, size.cx, size.cy,
                      GetPixel(source.Get(), 0, 0));
}

// The parent erases into our context. Were it invalidated instead, it might repaint later and wipe the picture out.
void DrawParentBackground(HWND window, HDC dc)
{
    const HWND parent = GetParent(window);
    POINT position{};
    MapWindowPoints(window, parent, &position, 1);
    const int saved = SaveDC(dc);
    OffsetViewportOrgEx(dc, -position.x, -position.y, nullptr);
    SendMessageW(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RestoreDC(dc, saved);
}

void BitmapControlPaint(HWND window, const BitmapControlState& state)
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    const ScopeExit endPaint([&] { EndPaint(window, &paint); });

    ORect client;
    GetClientRect(window, &client);
    if (state.Transparent)
        DrawParentBackground(window, dc);

    if (BITMAP info; GetObjectW(state.Bitmap.Get(), sizeof info, &info)) {
        const SIZE size{info.bmWidth, info.bmHeight};
        const POINT at{(client.GetWidth() - size.cx) / 2, (client.GetHeight() - size.cy) / 2};
        (state.Transparent ? DrawTransparent : DrawBitmap)(dc, state.Bitmap.Get(), at, size);
    }
    if (state.Color)
        FillSolidRect(dc, paint.rcPaint, *state.Color);
}

void ReportClick(HWND window, WORD code)
{
    PostMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), code), 0);
}

BitmapControlState* GetBitmapControlState(HWND window)
{
    return reinterpret_cast<BitmapControlState*>(GetWindowLongPtrW(window, kStateSlot));
}

// The window owns its state; the one that it had before is deleted.
void SetBitmapControlState(HWND window, std::unique_ptr<BitmapControlState> state)
{
    const std::unique_ptr<BitmapControlState> previous(GetBitmapControlState(window));
    SetWindowLongPtrW(window, kStateSlot, reinterpret_cast<LONG_PTR>(state.release()));
}

// Nothing for a message that is left to Windows.
std::optional<LRESULT> HandleBitmapControlMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        SetBitmapControlState(window, std::make_unique<BitmapControlState>());
    BitmapControlState* state = GetBitmapControlState(window);
    if (!state)
        return std::nullopt;

    switch (message) {
    case WM_DESTROY: SetBitmapControlState(window, nullptr); return 0;
    case WM_PAINT: BitmapControlPaint(window, *state); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_LBUTTONDOWN: ReportClick(window, BitmapControl::kClicked); break;
    case WM_LBUTTONDBLCLK: ReportClick(window, BitmapControl::kDoubleClicked); break;
    case WM_RBUTTONDOWN: ReportClick(window, BitmapControl::kRightClicked); break;
    case BitmapControl::kSetColor:
        state->Bitmap.Reset();
        state->Color = static_cast<COLORREF>(lParam);
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    case BitmapControl::kSetBitmap:
        state->Bitmap.Reset(reinterpret_cast<HBITMAP>(lParam));
        state->Transparent = wParam != 0;
        state->Color.reset();
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    }
    return std::nullopt;
}

LRESULT CALLBACK BitmapControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto result = RunGuarded("BitmapControlProc", kReportInMessageBox, std::optional<LRESULT>(),
                                   [&] { return HandleBitmapControlMessage(window, message, wParam, lParam); });
    return result ? *result : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool RegisterBitmapControlClass()
{
    const OScopedLock lock(g_registrationLock);
    if (++g_registrationCount > 1)
        return false;

    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = BitmapControlProc;
    windowClass.cbWndExtra = sizeof(BitmapControlState*);
    windowClass.hInstance = GetModuleInstance();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kBitmapControlClass;
    return RegisterClassW(&windowClass) != 0;
}

bool UnregisterBitmapControlClass()
{
    const OScopedLock lock(g_registrationLock);
    if (g_registrationCount == 0 || --g_registrationCount > 0)
        return false;
    return UnregisterClassW(kBitmapControlClass, GetModuleInstance());
}
