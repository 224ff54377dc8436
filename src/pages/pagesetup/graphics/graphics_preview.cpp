// The Graphics page's preview and its context menu.
#include "pages/pagesetup/graphics/graphics.h"

#include "core/page/bitmap_control.h"
#include "core/page/context_menu.h"
#include "foundation/crc32.h"
#include "foundation/geometry.h"
#include "pages/pagesetup/graphics/graphics_ids.h"
#include "pages/pagesetup/graphics/system_halftone.h"
#include "services/file.h"
#include "services/paths.h"
#include "stock/spot_color_settings.h"
#include "toolkit/file_dialog.h"

#include <optional>

void ppGraphics::LoadSample()
{
    ORect area;
    GetClientRect(GetItem(IDC_DITHER_PREVIEW), &area);
    const auto load = [&](ByteSpan file) {
        return m_sample.Load(file, m_sampleSettings, {area.GetWidth(), area.GetHeight()});
    };
    m_renderPreview = true;

    // A file that cannot be opened may be back next time; one that is no picture is forgotten.
    if (OFile file; !m_sampleSettings.Path.IsEmpty() && file.Open(m_sampleSettings.Path, OFile::kRead)) {
        if (load(file.ReadToEnd()))
            return;
        m_sampleSettings.Path = {};
    }
    load(GetModelDitherSample(GetModel()));
}

void ppGraphics::RenderPreview()
{
    GraphicsOptions options = Options();
    const HalftoneBlock* halftone = HalftoneSetup::Find(GetDevMode().Get());
    if (halftone && options.Method == DitherMethod::Halftone)
        options = ImitateHalftone(options, *halftone);

    std::optional<SpotColorSettings> inks;
    if (GetDevMode().GetColor() != DMCOLOR_MONOCHROME)
        inks.emplace(GetModel());
    SetControlBitmap(IDC_DITHER_PREVIEW, m_sample.Render(options, inks ? &*inks : nullptr), false);
    m_renderedChecksum = GetOptionsChecksum();
}

uint32_t ppGraphics::GetOptionsChecksum() const
{
    return Crc32(AsBytes(Options()));
}

CommandResult ppGraphics::OnPreviewNotification(int code)
{
    switch (code) {
    case BitmapControl::kDoubleClicked: return OnPreviewCommand(IDM_CHOOSE_SAMPLE);
    case BitmapControl::kRightClicked: ShowPreviewMenu(); return kHandled;
    default: return kNotHandled;
    }
}

void ppGraphics::ShowPreviewMenu()
{
    UMenu* menu = m_previewMenu.GetSubMenu(0);
    if (!menu)
        return;
    menu->EnableItem(IDM_DEFAULT_SAMPLE, !m_sampleSettings.Path.IsEmpty());
    menu->CheckItem(IDM_SCALE_TO_FIT, m_sampleSettings.ScaleToFit);
    menu->CheckItem(IDM_LOCK_ASPECT_RATIO, m_sampleSettings.LockAspectRatio || !m_sampleSettings.ScaleToFit);
    menu->EnableItem(IDM_LOCK_ASPECT_RATIO, m_sampleSettings.ScaleToFit);
    ShowContextMenu(*menu, GetHandle());
}

CommandResult ppGraphics::OnPreviewCommand(int id)
{
    switch (id) {
    case IDM_DEFAULT_SAMPLE: m_sampleSettings.Path = {}; break;
    case IDM_CHOOSE_SAMPLE: ChooseSampleFile(); break;
    case IDM_LOCK_ASPECT_RATIO: m_sampleSettings.LockAspectRatio = !m_sampleSettings.LockAspectRatio; break;
    case IDM_SCALE_TO_FIT: m_sampleSettings.ScaleToFit = !m_sampleSettings.ScaleToFit; break;
    default: return kNotHandled;
    }
    LoadSample();
    // The control never erases, and the new picture may cover less of it than the old one.
    RedrawWindow(GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return kHandled;
}

void ppGraphics::ChooseSampleFile()
{
    UFileDialog dialog(this);
    dialog.SetHistoryName("Sample Graphic");
    dialog.SetTitle(IDS_CHOOSE_SAMPLE_TITLE);
    dialog.AddFilter(IDS_FILTER_BITMAPS, "*.bmp");
    dialog.SetInitialFolder(GetFolderPart(m_sampleSettings.Path));
    if (dialog.Show(UFileDialog::Mode::Open))
        m_sampleSettings.Path = dialog.GetFileNames()[0];
}
