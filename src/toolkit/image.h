// A static control that shows a bitmap, an icon or a cursor.
#pragma once

#include "foundation/byte_reader.h"
#include "platform/handles.h"
#include "platform/win32.h"
#include "toolkit/control.h"

class UImage : public UControl {
public:
    // `kind`: IMAGE_BITMAP, IMAGE_ICON or IMAGE_CURSOR. The image stays the caller's.
    void SetImage(HANDLE image, unsigned kind);
    void SetIcon(HICON icon);
    // `id`: IDI_EXCLAMATION and its like.
    void SetSystemIcon(const wchar_t* id);
    // Shows a whole .bmp file, or nothing when it is damaged. Does nothing for empty data.
    void SetBitmapFileImage(ByteSpan bitmapFile);

private:
    UniqueBitmap m_ownedBitmap;
};
