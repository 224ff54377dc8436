// Scales a track bar's positions and reports its value.
#include "toolkit/slider.h"

#include <algorithm>

void USlider::SetRange(int min, int max, int step, bool redraw)
{
    m_divisor = std::max(step, 1);
    Send(TBM_SETRANGE, redraw, MAKELPARAM(min / m_divisor, max / m_divisor));
    Refresh();
}

void USlider::SetTickFrequency(int value)
{
    Send(TBM_SETTICFREQ, value / m_divisor);
    Refresh();
    Send(TBM_SETPAGESIZE, 0, value / m_divisor);
    Refresh();
}

void USlider::SetValue(int value)
{
    SetPos(value / m_divisor, true);
}

int USlider::GetValue() const
{
    return m_divisor * static_cast<int>(Send(TBM_GETPOS));
}

void USlider::SetPos(int position, bool redraw)
{
    m_valueShown = true;
    Send(TBM_SETPOS, redraw, position);
    Refresh();
}

void USlider::AddBuddy(UControl* control)
{
    m_buddies.push_back(control);
}

void USlider::Refresh()
{
    if (!m_valueShown || !IsValid())
        return;
    const int value = GetValue();
    for (UControl* buddy : m_buddies)
        buddy->SetText(OString(value) + m_suffix);
    SendMessageW(GetParent(GetHandle()), WM_COMMAND, MAKEWPARAM(GetId(), 0), value);
}
