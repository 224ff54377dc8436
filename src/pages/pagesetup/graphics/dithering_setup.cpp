// The dithering setup dialog.
#include "pages/pagesetup/graphics/dithering_setup.h"

#include "pages/pagesetup/graphics/dithering_setup_ids.h"
#include "stock/dither_preview.h"

#include <utility>

namespace {

constexpr std::pair<const char*, OrderedPattern> kOrderedPatterns[] = {
    {"2 x 2 ", OrderedPattern::Size2x2},
    {"4 x 4 ", OrderedPattern::Size4x4},
    {"8 x 8 ", OrderedPattern::Size8x8},
};

constexpr std::pair<const char*, HalftonePattern> kHalftonePatterns[] = {
    {"4 x 4 ", HalftonePattern::Size4x4},
    {"6 x 6 ", HalftonePattern::Size6x6},
    {"8 x 8 ", HalftonePattern::Size8x8},
};

constexpr std::pair<const char*, DiffusionKernel> kDiffusionKernels[] = {
    {"Burkes", DiffusionKernel::Burkes}, {"Floyd-Steinberg", DiffusionKernel::FloydSteinberg},
    {"Jarvis", DiffusionKernel::Jarvis}, {"Sierra", DiffusionKernel::Sierra},
    {"Stucki", DiffusionKernel::Stucki},
};

OString DescribeLattice(int set)
{
    const auto [a, b, c] = DitherPreview::GetLatticeParameters(set);
    return "A = " + OString(a) + ", B = " + OString(b) + ", C = " + OString(c);
}

}  // namespace

void ppDitherSetup::Init()
{
    prtpage::Init();
    m_variants.Attach(this, IDC_DITHER_VARIANT);
}

template <typename Variant>
void ppDitherSetup::AddVariant(const OString& text, Variant variant, Variant current)
{
    const int index = m_variants.AddString(text, static_cast<int16_t>(variant));
    if (variant == current)
        m_variants.SetCurSel(index);
}

void ppDitherSetup::UpdateControls(bool all)
{
    if (!all)
        return;

    const GraphicsOptions& options = GetPrivatePart()->Graphics;
    const OString suffix = LoadString(IDS_PATTERN_SUFFIX);
    m_variants.ResetContent();
    switch (options.Method) {
    case DitherMethod::Ordered:
        for (const auto& [size, pattern] : kOrderedPatterns)
            AddVariant(size + suffix, pattern, options.Ordered);
        break;
    case DitherMethod::Halftone:
        for (const auto& [size, pattern] : kHalftonePatterns)
            AddVariant(size + suffix, pattern, options.Halftone);
        break;
    case DitherMethod::Lattice:
        for (int16_t set = 0; set < GraphicsOptions::kLatticeSetCount; ++set)
            AddVariant(DescribeLattice(set), set, options.LatticeSet);
        break;
    case DitherMethod::ErrorDiffusion:
        for (const auto& [name, kernel] : kDiffusionKernels)
            AddVariant(name, kernel, options.Kernel);
        break;
    default: break;
    }
}

CommandResult ppDitherSetup::OnCommand(int id, int code, LPARAM)
{
    if (id != IDC_DITHER_VARIANT || code != CBN_SELCHANGE)
        return kNotHandled;

    GraphicsOptions& options = GetPrivatePart()->Graphics;
    const int16_t variant = m_variants.GetSelectedData();
    switch (options.Method) {
    case DitherMethod::Ordered: options.Ordered = OrderedPattern{variant}; break;
    case DitherMethod::Halftone: options.Halftone = HalftonePattern{variant}; break;
    case DitherMethod::Lattice: options.LatticeSet = variant; break;
    case DitherMethod::ErrorDiffusion: options.Kernel = DiffusionKernel{variant}; break;
    default: break;
    }
    return kHandled;
}
