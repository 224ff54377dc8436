// The Graphics page, all but its preview.
#include "pages/pagesetup/graphics/graphics.h"

#include "core/common_ids.h"
#include "core/page_entries.h"
#include "core/prtui.h"
#include "model/printer_model.h"
#include "pages/pagesetup/graphics/color_adjustment.h"
#include "pages/pagesetup/graphics/dithering_setup.h"
#include "pages/pagesetup/graphics/graphics_ids.h"
#include "pages/pagesetup/graphics/system_halftone.h"
#include "stock/spot_color_settings.h"

#include <utility>

const PageEntry kGraphicsPage{"*:GRAPHICS", PageProc<ppGraphics>};

namespace {

constexpr std::pair<int, DitherMethod> kMethodButtons[] = {
    {IDC_DITHER_THRESHOLD, DitherMethod::Threshold},      {IDC_DITHER_HALFTONE, DitherMethod::Halftone},
    {IDC_DITHER_ORDERED, DitherMethod::Ordered},          {IDC_DITHER_LATTICE, DitherMethod::Lattice},
    {IDC_DITHER_DIFFUSION, DitherMethod::ErrorDiffusion}, {IDC_DITHER_MODEL, DitherMethod::ModelSpecific},
};

constexpr int kNoColorMatching = 0;
constexpr std::pair<unsigned, int> kMatchingIntents[] = {
    {IDS_NONE, kNoColorMatching},
    {IDS_MATCH_SATURATION, DMICM_SATURATE},
    {IDS_MATCH_CONTRAST, DMICM_CONTRAST},
    {IDS_MATCH_COLORIMETRIC, DMICM_COLORIMETRIC},
    {IDS_MATCH_ABSOLUTE, DMICM_ABS_COLORIMETRIC},
};

constexpr UINT kPreviewTimer = 1;
constexpr UINT kPreviewIntervalMs = 500;

}  // namespace

void ppGraphics::Init()
{
    prtpage::Init();
    m_method.Attach(this);
    for (const auto& [id, method] : kMethodButtons)
        m_method.AddButton(id, method);
    m_color.Attach(this, IDC_COLOR);
    m_colorMatching.Attach(this, IDC_COLOR_MATCHING);
    m_resolution.Attach(this, IDC_RESOLUTION);
    m_colorMatchingLabel.Attach(this, IDC_COLOR_MATCHING_LABEL);
    m_previewMenu.Attach(GetLocale()->LoadMenu("*:GRAPHICS/CONTEXT"), true);

    m_sampleSettings.Load(GetRegistry());
    LoadSample();
}

void ppGraphics::UpdateControls(bool all)
{
    if (!GetPrivatePart())
        return;
    GetPrivatePart()->Validate(GetModel());

    if (all) {
        FillOutputLists();
        ShowMethod();
    }
    if (std::exchange(m_refreshColor, false) || all)
        ShowColorControls();
    EnableControl(IDC_DITHERING_SETUP, Options().Method != DitherMethod::Threshold);
    EnableControl(IDC_COLOR_ADJUSTMENT, Options().Method != DitherMethod::ModelSpecific);
    if (std::exchange(m_renderPreview, false) || all)
        RenderPreview();
}

void ppGraphics::FillOutputLists()
{
    m_resolution.ResetContent();
    for (const Resolution& resolution : GetModel().GetResolutions())
        m_resolution.AddString(FormatResolution(resolution.X, resolution.Y), MAKELONG(resolution.X, resolution.Y));
    m_resolution.SelectData(GetDevMode().GetResolution());

    m_color.ResetContent();
    m_colorMatching.ResetContent();
    m_color.AddString(IDS_MONOCHROME, DMCOLOR_MONOCHROME);
    if (GetModel().HasColorMode(ColorMode::kAny)) {
        m_color.AddString(IDS_COLOR, DMCOLOR_COLOR);
        for (const auto& [nameId, intent] : kMatchingIntents)
            m_colorMatching.AddString(nameId, intent);
    }
    m_color.SelectData(GetDevMode().GetColor());
}

void ppGraphics::ShowMethod()
{
    m_method.SetValue(Options().Method);
    EnableControl(IDC_DITHER_MODEL, GetModel().GetDefaultPair().First != 0);
}

void ppGraphics::ShowColorControls()
{
    const DevModeBuffer& devMode = GetDevMode();
    const bool color = devMode.GetColor() != DMCOLOR_MONOCHROME;
    const auto offers = [&](int action) { return color && IsUpdateMode() && GetActionFlags(action) != 0; };
    EnableControl(IDC_COLOR_SETUP, offers(Action::kColorSetup));
    EnableControl(IDC_RIBBON_SETUP,
                  offers(Action::kRibbonSetup) && SpotColorSettings(GetModel()).CountEnabledColors() > 1);

    m_colorMatching.Enable(color);
    m_colorMatchingLabel.Enable(color);
    if (color)
        m_colorMatching.SelectData(devMode.GetICMMethod() == DMICMMETHOD_SYSTEM ? devMode.GetICMIntent()
                                                                                : kNoColorMatching);
    else
        m_colorMatching.ClearSelection();
}

CommandResult ppGraphics::OnCommand(int id, int code, LPARAM)
{
    if (id == IDC_DITHER_PREVIEW)
        return OnPreviewNotification(code);
    if (code == CBN_SELCHANGE)
        return OnSelection(id);
    return code == BN_CLICKED ? OnClick(id) : kNotHandled;
}

CommandResult ppGraphics::OnSelection(int id)
{
    DevModeBuffer& devMode = GetDevMode();
    switch (id) {
    case IDC_COLOR:
        devMode.SetColor(m_color.GetSelectedData());
        devMode.SetICMMethod(DMICMMETHOD_NONE);
        m_refreshColor = m_renderPreview = true;
        break;
    case IDC_COLOR_MATCHING:
        if (const int intent = m_colorMatching.GetSelectedData(); intent != kNoColorMatching) {
            devMode.SetICMIntent(intent);
            devMode.SetICMMethod(DMICMMETHOD_SYSTEM);
        } else {
            devMode.SetICMMethod(DMICMMETHOD_NONE);
        }
        break;
    case IDC_RESOLUTION: devMode.SetResolution(m_resolution.GetSelectedData()); break;
    default: return kNotHandled;
    }
    return kHandled;
}

CommandResult ppGraphics::OnClick(int id)
{
    switch (id) {
    case IDC_DITHER_THRESHOLD:
    case IDC_DITHER_HALFTONE:
    case IDC_DITHER_ORDERED:
    case IDC_DITHER_LATTICE:
    case IDC_DITHER_DIFFUSION:
    case IDC_DITHER_MODEL: Options().Method = m_method.GetValue(); break;
    case IDC_COLOR_ADJUSTMENT: OpenColorAdjustment(); break;
    case IDC_DITHERING_SETUP: OpenDitheringSetup(); break;
    case IDC_RIBBON_SETUP: DoAction(Action::kRibbonSetup); break;
    case IDC_COLOR_SETUP: DoAction(Action::kColorSetup); break;
    default: return OnPreviewCommand(id);
    }
    m_renderPreview = true;
    return kHandled;
}

int ppGraphics::OpenColorAdjustment()
{
    if (Options().Method != DitherMethod::Halftone)
        return RunWithLivePreview("*:GRAPHICS/^COLOR_ADJUSTMENT", PageProc<ppDitherColor>);

    HalftoneBlock* halftone = HalftoneSetup::Find(GetDevMode().Get());
    const bool color = GetDevMode().GetColor() == DMCOLOR_COLOR;
    return halftone && RunHalftoneColorAdjustment(GetModel(), color, *halftone, Options()) ? IDOK : IDCANCEL;
}

int ppGraphics::OpenDitheringSetup()
{
    if (Options().Method == DitherMethod::ModelSpecific)
        return GetOwner().ShowDitheringDialog(*this, Options());
    if (Options().Method != DitherMethod::Halftone)
        return RunWithLivePreview("*:GRAPHICS/^DITHERING_SETUP", PageProc<ppDitherSetup>);

    HalftoneBlock* halftone = HalftoneSetup::Find(GetDevMode().Get());
    const bool color = GetDevMode().GetColor() == DMCOLOR_COLOR;
    return halftone && RunHalftoneDeviceSetup(GetModel(), color, *halftone) ? IDOK : IDCANCEL;
}

// The dialog changes the device mode as the user goes, and the timer notices.
int ppGraphics::RunWithLivePreview(const OString& templateKey, DLGPROC procedure)
{
    SetTimer(kPreviewTimer, kPreviewIntervalMs);
    const ScopeExit stopTimer([this] { KillTimer(kPreviewTimer); });
    return RunModalDialog(templateKey, procedure);
}

void ppGraphics::OnTimer(UINT id)
{
    if (id != kPreviewTimer || GetOptionsChecksum() == m_renderedChecksum)
        return;
    m_renderPreview = true;
    RefreshControls(false);
}
