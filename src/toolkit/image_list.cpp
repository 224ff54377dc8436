// Creates and fills an image list.
#include "toolkit/image_list.h"

bool UImageList::Create(int width, int height, unsigned flags, int initial, int grow)
{
    if (!m_list)
        m_list.Reset(ImageList_Create(width, height, flags, initial, grow));
    return static_cast<bool>(m_list);
}

int UImageList::AddIcon(HICON icon)
{
    constexpr int kAppend = -1;
    return ImageList_ReplaceIcon(m_list.Get(), kAppend, icon);
}
