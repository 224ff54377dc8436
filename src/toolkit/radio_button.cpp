// The buttons of a radio group.
#include "toolkit/radio_button.h"

#include <utility>

void URadioButton::Attach(UDialog* dialog)
{
    UControl::Attach(dialog, 0);
}

int URadioButton::AddButton(unsigned controlId)
{
    auto button = std::make_unique<UCheckBox>();
    if (GetDialog())
        button->Attach(GetDialog(), controlId);
    m_buttons.push_back(std::move(button));
    return static_cast<int>(m_buttons.size()) - 1;
}

int URadioButton::GetSelectedIndex() const
{
    const auto selected = std::ranges::find_if(m_buttons, &UCheckBox::GetCheck);
    return selected != m_buttons.end() ? static_cast<int>(selected - m_buttons.begin()) : -1;
}

void URadioButton::SetSelectedIndex(int index)
{
    for (int i = 0; HasButton(i); ++i)
        m_buttons[i]->SetCheck(i == index);
}

void URadioButton::Show(bool show)
{
    for (const auto& button : m_buttons)
        button->Show(show);
}

void URadioButton::Enable(bool enable)
{
    for (const auto& button : m_buttons)
        button->Enable(enable);
}

void URadioButton::ShowButton(int index, bool show)
{
    if (HasButton(index))
        m_buttons[index]->Show(show);
}

void URadioButton::EnableButton(int index, bool enable)
{
    if (HasButton(index))
        m_buttons[index]->Enable(enable);
}

bool URadioButton::HasButton(int index) const
{
    return index >= 0 && index < std::ssize(m_buttons);
}
