// The picture on which the Graphics page tries out the dithering, and the user's choices about it.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"
#include "platform/handles.h"
#include "platform/win32.h"
#include "stock/graphics_options.h"

class ORegistry;
class PrinterModel;
class SpotColorSettings;

// The model's own sample, as a ".bmp" file; empty when it has none that can be used.
[[nodiscard]] ByteSpan GetModelDitherSample(const PrinterModel& model);

// Kept for each user.
struct SampleSettings {
    OString Path;  // of a ".bmp" file; empty for the model's sample
    bool ScaleToFit = true;
    bool LockAspectRatio = false;

    void Load(const ORegistry& registry);
    void Save(const ORegistry& registry) const;

    // The size at which a picture is shown in a preview of size `room`.
    [[nodiscard]] SIZE GetShownSize(SIZE picture, SIZE room) const;
};

class SamplePicture {
public:
    // False, with no picture left, when the bytes are not a usable ".bmp" file.
    bool Load(ByteSpan file, const SampleSettings& settings, SIZE room);

    // The picture as it would print: in monochrome when `inks` is null. Empty without a picture.
    [[nodiscard]] UniqueBitmap Render(const GraphicsOptions& options, const SpotColorSettings* inks) const;

private:
    SIZE m_size{};
    Bytes m_pixels;  // blue, green, red; the top row first, and no padding
};
