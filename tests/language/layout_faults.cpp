// The layout rules for dialogs.
#include "language/layout_faults.h"

#include "common/text.h"

namespace {

constexpr int kClosedComboHeight = 12;  // dialog units
constexpr int kStaticId = -1;
constexpr DWORD kComboTypeMask = CBS_SIMPLE | CBS_DROPDOWN;

// Pixels beside the text.
constexpr int kCheckMarkRoom = 18;
constexpr int kPushButtonRoom = 8;
constexpr int kGroupTitleRoom = 16;

std::string Describe(const TemplateControl& control)
{
    return "control " + std::to_string(control.Id) + " \"" + ToUtf8(control.Text) + "\" at " +
           std::to_string(control.Place.left) + "," + std::to_string(control.Place.top);
}

bool IsButton(const TemplateControl& control)
{
    return control.Class == L"BUTTON";
}

bool IsLabel(const TemplateControl& control)
{
    const DWORD type = control.Style & SS_TYPEMASK;
    return control.Class == L"STATIC" && (type <= SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP);
}

bool IsContainer(const TemplateControl& control)
{
    const DWORD type = control.Style & SS_TYPEMASK;
    if (control.Class == L"STATIC")
        return (type >= SS_BLACKRECT && type <= SS_WHITEFRAME) || type == SS_ETCHEDFRAME;
    return control.Class == L"SYSTABCONTROL32" || (IsButton(control) && (control.Style & BS_TYPEMASK) == BS_GROUPBOX);
}

bool HasPrefixes(const TemplateControl& control)
{
    return IsButton(control) || (IsLabel(control) && !(control.Style & SS_NOPREFIX));
}

ORect Footprint(const TemplateControl& control)
{
    ORect place = control.Place;
    if (control.Class == L"COMBOBOX" && (control.Style & kComboTypeMask) != CBS_SIMPLE)
        place.bottom = place.top + kClosedComboHeight;
    return place;
}

bool Contains(const RECT& outer, const RECT& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Overlap(const TemplateControl& a, const TemplateControl& b)
{
    const ORect first = Footprint(a);
    const ORect second = Footprint(b);
    RECT common;
    return IntersectRect(&common, &first, &second) && !(IsContainer(a) && Contains(first, second)) &&
           !(IsContainer(b) && Contains(second, first));
}

// 0 when there is none.
wchar_t Mnemonic(const TemplateControl& control)
{
    std::wstring text = HasPrefixes(control) ? control.Text : L"";
    CharUpperW(text.data());
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == L'&' && text[++i] != L'&')
            return text[i];
    }
    return 0;
}

int RoomBesideText(const TemplateControl& control)
{
    if (!IsButton(control))
        return 0;
    switch (control.Style & BS_TYPEMASK) {
    case BS_GROUPBOX: return kGroupTitleRoom;
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
    case BS_OWNERDRAW: return kPushButtonRoom;
    default: return control.Style & BS_PUSHLIKE ? kPushButtonRoom : kCheckMarkRoom;
    }
}

bool WrapsText(const TemplateControl& control)
{
    if (IsButton(control))
        return control.Style & BS_MULTILINE;
    return (control.Style & SS_TYPEMASK) <= SS_RIGHT && !(control.Style & SS_ELLIPSISMASK);
}

bool TextFits(const TemplateControl& control)
{
    if (control.Text.empty() || !(IsButton(control) || IsLabel(control)))
        return true;

    ORect room;
    GetClientRect(control.Window, &room);
    room.right -= RoomBesideText(control);

    const ScopedWindowDC dc(control.Window);
    const ScopedSelectObject font(dc.Get(), reinterpret_cast<HFONT>(SendMessageW(control.Window, WM_GETFONT, 0, 0)));
    ORect needed = room;
    const UINT format = (WrapsText(control) ? DT_WORDBREAK : 0) | (HasPrefixes(control) ? 0 : DT_NOPREFIX);
    DrawTextW(dc.Get(), control.Text.c_str(), -1, &needed, DT_CALCRECT | DT_EXPANDTABS | format);
    return Contains(room, needed);
}

bool CanBeShownTogether(const TemplateControl& a, const TemplateControl& b)
{
    return a.Alternative == 0 || b.Alternative == 0 || a.Alternative == b.Alternative;
}

std::string FindConflicts(const TemplateControl& a, const TemplateControl& b)
{
    const std::string pair = Describe(a) + " and " + Describe(b);
    std::string faults;
    if (a.Id == b.Id && a.Id != kStaticId)
        faults += pair + " have the same id\n";
    if (CanBeShownTogether(a, b) && Mnemonic(a) != 0 && Mnemonic(a) == Mnemonic(b))
        faults += pair + " have the same mnemonic\n";
    if (CanBeShownTogether(a, b) && Overlap(a, b))
        faults += pair + " overlap\n";
    return faults;
}

}  // namespace

std::string FindLayoutFaults(const ShownTemplate& dialog)
{
    std::string faults;
    const std::vector<TemplateControl>& controls = dialog.Controls();
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        if (!Contains(dialog.Area(), Footprint(*control)))
            faults += Describe(*control) + " is outside the dialog\n";
        if (!TextFits(*control))
            faults += Describe(*control) + " is too small for its text\n";
        for (auto other = controls.begin(); other != control; ++other)
            faults += FindConflicts(*other, *control);
    }
    return faults;
}
