// The owner of one image list.
#pragma once

#include "platform/handles.h"
#include "platform/win32.h"

class UImageList {
public:
    UImageList() = default;
    // Takes the list over.
    explicit UImageList(HIMAGELIST list) : m_list(list) {}

    // Does nothing while a list is held. False when none could be made.
    bool Create(int width, int height, unsigned flags, int initial, int grow);
    // Appends a copy of the icon and answers its index, or -1.
    int AddIcon(HICON icon);
    void Destroy() { m_list.Reset(); }

    [[nodiscard]] HIMAGELIST GetHandle() const { return m_list.Get(); }

private:
    UniqueImageList m_list;
};
