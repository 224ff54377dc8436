// Loads, scales and dithers the sample picture.
#include "pages/pagesetup/graphics/sample_picture.h"

#include "foundation/dib_sampler.h"
#include "model/printer_model.h"
#include "pages/pagesetup/bitmap_file.h"
#include "services/registry.h"
#include "services/resource_file.h"
#include "stock/dither_preview.h"
#include "stock/spot_color_settings.h"

#include <algorithm>
#include <climits>

namespace {

constexpr char kDitherSampleEntry[] = "DitherSample.bmp";

constexpr char kSampleBitmapPath[] = "UserSettings:Graphics/Sample Bitmap";
constexpr char kScaleToFitPath[] = "UserSettings:Graphics/Scale To Fit";
constexpr char kLockAspectRatioPath[] = "UserSettings:Graphics/Lock Aspect Ratio";

// A picture that is within this many pixels of the preview's proportions still fills it.
constexpr int kAspectTolerance = 10;

// CreateBitmap wants every row to start on a word.
Bytes AlignRowsToWords(ByteSpan pixels, size_t rowSize)
{
    // Rows come in without padding and leave on an even number of bytes, the layout that
    // CreateBitmap reads.
    Bytes aligned;
    for (ByteReader rows(pixels); !rows.AtEnd();) {
        AppendBytes(aligned, rows.ReadBytes(rowSize));
        // The remainder is the padding itself: a row of 5 pixels at 3 bytes has 15 bytes and gets
        // one zero byte, a row of 4 has 12 and gets none.
        aligned.resize(aligned.size() + rowSize % sizeof(WORD));
    }
    return aligned;
}

}  // namespace

ByteSpan GetModelDitherSample(const PrinterModel& model)
{
    const ByteSpan file = model.GetResourceFile()->GetData(kDitherSampleEntry);
    // Parsing serves only as a check; the caller gets the whole file, headers included, and takes
    // it apart itself.
    return BitmapFile::Parse(file) ? file : ByteSpan();
}

void SampleSettings::Load(const ORegistry& registry)
{
    Path = registry.GetString(kSampleBitmapPath);
    ScaleToFit = registry.GetBool(kScaleToFitPath, true);
    LockAspectRatio = registry.GetBool(kLockAspectRatioPath, false);
}

void SampleSettings::Save(const ORegistry& registry) const
{
    registry.SetString(kSampleBitmapPath, Path);
    registry.SetBool(kScaleToFitPath, ScaleToFit);
    registry.SetBool(kLockAspectRatioPath, LockAspectRatio);
}

SIZE SampleSettings::GetShownSize(SIZE picture, SIZE room) const
{
    // An unscaled picture keeps its size even where it is larger than the room.
    if (!ScaleToFit)
        return picture;
    if (!LockAspectRatio)
        return room;

    // A picture of 200 x 100 in a room of 100 x 100 would be 200 wide at full height and 50 high
    // at full width. 200 exceeds 110, so it is shown at 100 x 50. One of 105 x 100 gives 105 and
    // 95, within the tolerance, and is stretched over the whole room. The lower bound of 1 keeps a
    // very flat or narrow picture from rounding to nothing.
    const int widthAtFullHeight = MulDiv(picture.cx, room.cy, picture.cy);
    const int heightAtFullWidth = MulDiv(picture.cy, room.cx, picture.cx);
    if (heightAtFullWidth > room.cy + kAspectTolerance)
        return {std::max(widthAtFullHeight, 1), room.cy};
    if (widthAtFullHeight > room.cx + kAspectTolerance)
        return {room.cx, std::max(heightAtFullWidth, 1)};
    return room;
}

bool SamplePicture::Load(ByteSpan file, const SampleSettings& settings, SIZE room)
{
    // Cleared before the file is looked at, so that after a failure Render finds no picture rather
    // than the former one.
    m_pixels.clear();
    const std::optional<BitmapFile> bitmap = BitmapFile::Parse(file);
    if (!bitmap)
        return false;

    const SIZE stored = bitmap->GetSize();
    // The size belongs to the pixels rendered below, and Render relies on the two matching.
    m_size = settings.GetShownSize(stored, room);
    DibSampler sampler;
    sampler.SetBitmap(bitmap->Header, bitmap->ColorTable, bitmap->Pixels);
    if (bitmap->IsTopDown())
        sampler.FlipRows();  // the sampler starts with the last row
    sampler.SetSourceRect({0, 0, stored.cx, stored.cy});
    sampler.SetTargetSize(m_size);
    m_pixels = ToBytes(sampler.Render());
    return true;
}

UniqueBitmap SamplePicture::Render(const GraphicsOptions& options, const SpotColorSettings* inks) const
{
    if (m_pixels.empty())
        return {};

    // Run dithers the pixels in place. Working on a copy lets the same picture be rendered again
    // with other options.
    Bytes pixels = m_pixels;
    DitherPreview preview;
    preview.SetPicture(pixels, m_size.cx, m_size.cy);
    preview.SetOptions(options);
    if (inks) {
        preview.SetPalette(inks->BuildPalette());
        preview.SetColorMode(inks->GetMode());
    }
    preview.Run();

    constexpr size_t kPixelSize = DibSampler::kTargetBytesPerPixel;
    // This must follow the dithering, which takes the rows without padding.
    const Bytes rows = AlignRowsToWords(pixels, m_size.cx * kPixelSize);
    return UniqueBitmap(CreateBitmap(m_size.cx, m_size.cy, 1, kPixelSize * CHAR_BIT, rows.data()));
}
