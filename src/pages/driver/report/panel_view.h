// The rich-edit control that shows one panel of a report.
#pragma once

#include "pages/driver/report/text_panel.h"
#include "toolkit/edit.h"

#include <optional>
#include <span>

class PanelView : public UEdit {
public:
    // Tags of one kind pair up in their order, also across lines; a last one without a partner is ignored.
    void Display(const TextPanel& panel, const PanelViewState& view);
    [[nodiscard]] PanelViewState GetViewState() const;

private:
    void FormatBetweenTags(std::span<const int> tagPositions, DWORD effect);
    void UseDialogTypeface();
    [[nodiscard]] std::optional<int> GetScrollPosition() const;
    void ScrollTo(int target);
};
