// A group of radio buttons handled as one control, plain or with a value for each button.
#pragma once

#include "toolkit/button.h"
#include "toolkit/control.h"

#include <algorithm>
#include <memory>
#include <vector>

// Attach the group, then add its buttons.
class URadioButton : public UControl {
public:
    void Attach(UDialog* dialog);
    // Answers the button's index in the group. An id that the dialog lacks still gets one.
    int AddButton(unsigned controlId);

    // -1 when no button is set.
    [[nodiscard]] int GetSelectedIndex() const;
    // An index outside the group clears every button.
    void SetSelectedIndex(int index);

    // These act on every button.
    void Show(bool show) override;
    void Enable(bool enable) override;
    // These ignore an index outside the group.
    void ShowButton(int index, bool show);
    void EnableButton(int index, bool enable);

private:
    [[nodiscard]] bool HasButton(int index) const;

    std::vector<std::unique_ptr<UCheckBox>> m_buttons;
};

template <typename T>
class URadioButton_Data : public URadioButton {
public:
    int AddButton(unsigned controlId, T value)
    {
        m_values.push_back(value);
        return URadioButton::AddButton(controlId);
    }

    // 0 when no button is set.
    [[nodiscard]] T GetValue() const
    {
        const int index = GetSelectedIndex();
        return index < 0 ? T{} : m_values.at(index);
    }
    // Changes nothing when no button has the value.
    void SetValue(T value)
    {
        if (const auto found = std::ranges::find(m_values, value); found != m_values.end())
            SetSelectedIndex(static_cast<int>(found - m_values.begin()));
    }

private:
    std::vector<T> m_values;
};
