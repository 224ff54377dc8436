// A list view whose rows the user reorders by dragging.
#pragma once

#include "platform/win32.h"
#include "toolkit/image_list.h"
#include "toolkit/list_view.h"

#include <optional>
#include <span>
#include <vector>

// Of several selected rows only the first moves. It keeps its texts, image, check box and data, and ends up selected.
class UDragDropListView : public UListView {
public:
    // The WM_NOTIFY code that the dialog receives after each move.
    static constexpr UINT kItemMoved = 9001;

    ~UDragDropListView() override;

protected:
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    bool OnMouseMove(unsigned keys, POINT client) override;
    bool OnLButtonUp(unsigned keys, POINT client) override;
    bool OnTimer(UINT_PTR timerId) override;
    void OnDestroy() override;

private:
    enum class Scroll { None, Up, Down };

    [[nodiscard]] bool IsDragging() const { return m_dragImage.GetHandle() != nullptr; }
    void BeginDrag();
    void EndDrag();
    [[nodiscard]] RECT GetUnionOfBounds(std::span<const int> items) const;
    [[nodiscard]] UImageList CreateDragImage() const;
    void DrawItemImage(HDC dc, int item, POINT origin) const;
    [[nodiscard]] RECT GetRowArea() const;
    [[nodiscard]] int FindDropIndex(POINT client, const RECT& rowArea) const;
    void DrawInsertLine(int index, bool after);
    void EraseInsertLine();
    void SetScroll(Scroll direction);
    void MoveDraggedItem();
    [[nodiscard]] int CopyItem(int source, int target);

    std::vector<int> m_draggedItems;
    UImageList m_dragImage;
    std::optional<int> m_dropIndex;  // none until the mouse has moved in this drag
    std::optional<RECT> m_insertLine;
    int m_totalColumnWidth = 0;
    Scroll m_scroll = Scroll::None;
};
