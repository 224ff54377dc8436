// Edit fields: the character filter, numbers with an up-down control, and rich-edit formats.
#include "toolkit/edit.h"

#include <algorithm>
#include <climits>
#include <cwchar>

namespace {

constexpr UINT kSimpleBeep = 0xFFFFFFFF;
constexpr int kTwipsPerPoint = 20;
constexpr int kTwipsPerInch = 1440;

bool IsRichEditClass(const OString& className)
{
    return FindStringOrdinal(FIND_FROMSTART, className.WideStr(), -1, L"rich", -1, TRUE) >= 0;
}

}  // namespace

void UEdit::Show(bool show)
{
    UControl::Show(show);
    if (m_spin)
        ShowWindow(m_spin, show ? SW_SHOW : SW_HIDE);
}

void UEdit::Enable(bool enable)
{
    UControl::Enable(enable);
    if (m_spin)
        EnableWindow(m_spin, enable);
}

void UEdit::SetLimitText(int maxChars)
{
    Send(EM_SETLIMITTEXT, maxChars);
}

void UEdit::SetReadOnly(bool readOnly)
{
    Send(EM_SETREADONLY, readOnly);
}

void UEdit::SetLeftMargin(int pixels)
{
    Send(EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(pixels, 0));
}

void UEdit::SetTabStops(std::span<const int> stops)
{
    if (IsRichEditClass(GetClassName()))
        SetRichTabStops(stops);
    else
        Send(EM_SETTABSTOPS, stops.size(), stops.data());
}

void UEdit::SetRichTabStops(std::span<const int> stops)
{
    PARAFORMAT format{.cbSize = sizeof format, .dwMask = PFM_TABSTOPS | PFM_OFFSET, .cTabCount = MAX_TAB_STOPS};
    LONG position = 0;
    for (size_t i = 0; i < MAX_TAB_STOPS; ++i) {
        position = i < stops.size() ? stops[i] * kTwipsPerPoint : position + kTwipsPerInch;
        format.rgxTabs[i] = position;
    }
    format.dxOffset = format.rgxTabs[0];

    SetSelection(0, -1);
    Send(EM_SETPARAFORMAT, 0, &format);
    SetSelection(0, 0);
}

DWORD UEdit::GetSel() const
{
    return static_cast<DWORD>(Send(EM_GETSEL));
}

void UEdit::SetSel(int start, int end)
{
    Send(EM_SETSEL, start, end);
}

void UEdit::ReplaceSel(const OString& text)
{
    Send(EM_REPLACESEL, FALSE, text.WideStr());
}

void UEdit::SetAllowedChars(const OString& chars)
{
    m_filter = Filter::Allow;
    m_filterChars = chars.WideView();
}

void UEdit::SetRefusedChars(const OString& chars)
{
    m_filter = Filter::Refuse;
    m_filterChars = chars.WideView();
}

bool UEdit::OnChar(unsigned character, WORD, WORD)
{
    if (m_filterChars.empty() || character < L' ')
        return false;
    const bool listed = m_filterChars.find(static_cast<wchar_t>(character)) != std::wstring::npos;
    if (listed == (m_filter == Filter::Allow))
        return false;
    MessageBeep(kSimpleBeep);
    return true;
}

unsigned UEdit::OnGetDlgCode(unsigned code, const MSG*)
{
    return m_selectOnEntry ? code : code & ~DLGC_HASSETSEL;
}

int UEdit::GetInt() const
{
    constexpr int kDecimal = 10;
    const int value = std::wcstol(GetText().WideStr(), nullptr, kDecimal);
    if (!m_spin)
        return value;
    int lower = 0;
    int upper = 0;
    SendMessageW(m_spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    return std::min(std::max(value, lower), upper);
}

void UEdit::SetInt(int value)
{
    if (m_spin)
        SendMessageW(m_spin, UDM_SETPOS32, 0, value);
    SetText(OString(value));
}

void UEdit::SetRange(int min, int max)
{
    if (m_spin)
        SendMessageW(m_spin, UDM_SETRANGE32, min, max);
    else if (IsValid())
        CreateSpin(min, max);
    SetLimitText(std::max(OString(min).GetLength(), OString(max).GetLength()));
    SetAllowedChars(min < 0 ? L"0123456789-" : L"0123456789");
}

void UEdit::CreateSpin(int min, int max)
{
    constexpr DWORD kStyle =
        WS_CHILD | WS_VISIBLE | WS_BORDER | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
    constexpr int kSize = 10;  // until the control aligns itself with the edit

    const int value = GetInt();
    m_spin = CreateUpDownControl(kStyle | (GetStyle() & WS_DISABLED), 0, 0, kSize, kSize, GetParent(GetHandle()),
                                 GetId() | kSpinIdBit, nullptr, GetHandle(), max, min, value);

    // The creation call takes only 16-bit numbers.
    if (min < SHRT_MIN || max > SHRT_MAX) {
        SendMessageW(m_spin, UDM_SETRANGE32, min, max);
        SendMessageW(m_spin, UDM_SETPOS32, 0, value);
    }
}

void UEdit::ExSetSel(const CHARRANGE& range)
{
    Send(EM_EXSETSEL, 0, &range);
}

CHARRANGE UEdit::ExGetSel() const
{
    CHARRANGE range{};
    Send(EM_EXGETSEL, 0, &range);
    return range;
}

LRESULT UEdit::SetSelection(int start, int end)
{
    const CHARRANGE range{start, end};
    return Send(EM_EXSETSEL, 0, &range);
}

void UEdit::SetBackgroundColor(UColor color)
{
    Send(EM_SETBKGNDCOLOR, 0, static_cast<COLORREF>(color));
}

void UEdit::SetCharFormat(const CHARFORMATW& format, WORD scope)
{
    Send(EM_SETCHARFORMAT, scope, &format);
}

unsigned UEdit::SetEventMask(unsigned mask)
{
    return static_cast<unsigned>(Send(EM_SETEVENTMASK, 0, mask));
}
