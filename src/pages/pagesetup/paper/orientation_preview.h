// The picture on the Page Setup page: the label as the document sees it, and an arrow on the edge that feeds first.
#pragma once

#include "foundation/byte_reader.h"
#include "platform/handles.h"
#include "platform/win32.h"

class DevModeBuffer;

class OrientationPreview {
public:
    // What is printed on the label: a one-bit ".bmp" file whose top row comes first. Anything else leaves it blank.
    void LoadSample(ByteSpan file);

    // `printerOrientation` is in quarter turns. The background is that of the top-left pixel.
    [[nodiscard]] UniqueBitmap Draw(SIZE size, const DevModeBuffer& devMode, int printerOrientation) const;

private:
    void DrawSample(HDC dc, SIZE size, const DevModeBuffer& devMode, bool sideways) const;

    UniqueBitmap m_sample;
    SIZE m_sampleSize{};
};
