// The dithering method and picture adjustments that the graphics page edits.
#pragma once

#include <cstdint>

enum class DitherMethod : int16_t {
    Threshold,
    Ordered,
    Halftone,  // clustered dot, set up through the system's halftone dialogs
    Lattice,
    ErrorDiffusion,
    ModelSpecific,  // previewed as error diffusion
};

enum class OrderedPattern : int16_t { Size2x2, Size4x4, Size8x8 };
enum class HalftonePattern : int16_t { Size2x2, Size4x4, Size6x6, Size8x8 };
enum class DiffusionKernel : int16_t { FloydSteinberg, Jarvis, Stucki, Burkes, Sierra };

// Stored as is in the family block of the device mode, which an application may place at any address.
#pragma pack(push, 1)
struct GraphicsOptions {
    static constexpr int16_t kMinAdjustment = -100;
    static constexpr int16_t kMaxAdjustment = 100;
    static constexpr int16_t kLatticeSetCount = 20;
    static constexpr int16_t kDefaultLatticeSet = 18;

    // Bits of PictureFlags.
    static constexpr uint16_t kMirror = 0x01;
    static constexpr uint16_t kUpsideDown = 0x02;
    static constexpr uint16_t kNegative = 0x04;
    static constexpr uint16_t kDriverOptionsApply = 0x10;  // the driver options also hold for the model's own method

    DitherMethod Method;
    int16_t Brightness;
    int16_t Contrast;
    int16_t Red, Green, Blue;
    OrderedPattern Ordered;
    HalftonePattern Halftone;
    DiffusionKernel Kernel;
    int16_t LatticeSet;  // never clamped: check it before use as an index
    uint16_t PictureFlags;
    uint16_t Reserved;

    void SetPictureFlag(uint16_t flag, bool set) { PictureFlags = set ? PictureFlags | flag : PictureFlags & ~flag; }

    // Halftoning with the 6 x 6 pattern and no adjustments.
    void SetDefaults();

    // Brings each choice and adjustment to its nearest bound; an unknown halftone pattern becomes 6 x 6.
    void Clamp();

    [[nodiscard]] static HalftonePattern GetDefaultHalftonePattern(int dotsPerInch);
};
#pragma pack(pop)
static_assert(sizeof(GraphicsOptions) == 24);
