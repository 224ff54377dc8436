// An edit field, plain or rich, with a character filter and an optional up-down control.
#pragma once

#include "foundation/string.h"
#include "platform/win32.h"
#include "toolkit/color.h"
#include "toolkit/control.h"

#include <span>
#include <string>

class UEdit : public UControl {
public:
    // The up-down control of an edit has the edit's id with this bit set.
    static constexpr int kSpinIdBit = 0x4000;

    // These act on the up-down control too.
    void Show(bool show) override;
    void Enable(bool enable) override;

    void SetLimitText(int maxChars);
    void SetReadOnly(bool readOnly);
    // Whether tabbing into the field selects its text; it does unless told otherwise.
    void SetSelectOnEntry(bool select) { m_selectOnEntry = select; }
    void SetLeftMargin(int pixels);
    // Dialog units for a plain edit. Points for a rich edit, where wrapped lines then start at the first stop.
    void SetTabStops(std::span<const int> stops);

    // The start of the selection in the low word, its end in the high word.
    [[nodiscard]] DWORD GetSel() const;
    void SetSel(int start, int end);
    // Cannot be undone.
    void ReplaceSel(const OString& text);

    // Other typed characters (or, these typed characters) are refused with a beep; an empty text ends the filtering.
    // Control characters, pasted text and SetText are not filtered.
    void SetAllowedChars(const OString& chars);
    void SetRefusedChars(const OString& chars);

    // The number at the start of the text (0 when there is none), kept within the range when one was set.
    [[nodiscard]] int GetInt() const;
    void SetInt(int value);
    // Makes this a number field: adds the up-down control on the first call, limits the length and admits digits only.
    void SetRange(int min, int max);

    // For rich edits only.
    void ExSetSel(const CHARRANGE& range);
    [[nodiscard]] CHARRANGE ExGetSel() const;
    LRESULT SetSelection(int start, int end);
    void SetBackgroundColor(UColor color);
    // `scope`: SCF_SELECTION, SCF_ALL, ...
    void SetCharFormat(const CHARFORMATW& format, WORD scope);
    // Answers the previous mask.
    unsigned SetEventMask(unsigned mask);

protected:
    bool OnChar(unsigned character, WORD repeatCount, WORD flags) override;
    unsigned OnGetDlgCode(unsigned code, const MSG* message) override;

private:
    enum class Filter { Allow, Refuse };

    void CreateSpin(int min, int max);
    void SetRichTabStops(std::span<const int> stops);

    Filter m_filter = Filter::Refuse;
    std::wstring m_filterChars;
    HWND m_spin = nullptr;
    bool m_selectOnEntry = true;
};
