// The Graphics page: resolution, colour and dithering, with a preview of what they make of a picture.
#pragma once

#include "core/page/prtpage.h"
#include "pages/pagesetup/graphics/sample_picture.h"
#include "stock/graphics_options.h"
#include "toolkit/combo_box.h"
#include "toolkit/menu.h"
#include "toolkit/radio_button.h"

#include <cstdint>

class ppGraphics : public prtpage {
private:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    // The sheet's other pages apply the device mode.
    void Apply() override { m_sampleSettings.Save(GetRegistry()); }
    void OnTimer(UINT id) override;
    const char* GetHelpTopic() const override { return "/base/Graphics.html"; }

    [[nodiscard]] GraphicsOptions& Options() const { return GetPrivatePart()->Graphics; }
    void FillOutputLists();
    void ShowColorControls();
    void ShowMethod();
    CommandResult OnSelection(int id);
    CommandResult OnClick(int id);

    // These give IDOK or IDCANCEL.
    int OpenColorAdjustment();
    int OpenDitheringSetup();
    int RunWithLivePreview(const OString& templateKey, DLGPROC procedure);

    // ---- The preview, in graphics_preview.cpp

    void LoadSample();
    void RenderPreview();
    [[nodiscard]] uint32_t GetOptionsChecksum() const;
    CommandResult OnPreviewNotification(int code);
    void ShowPreviewMenu();
    CommandResult OnPreviewCommand(int id);
    void ChooseSampleFile();

    URadioButton_Data<DitherMethod> m_method;
    UComboBox_Data<int> m_color;
    UComboBox_Data<int> m_colorMatching;         // DMICM_ intents, and 0 for none
    UComboBox_Data<unsigned long> m_resolution;  // as DevModeBuffer::GetResolution
    UText m_colorMatchingLabel;
    UMenu m_previewMenu;

    SampleSettings m_sampleSettings;
    SamplePicture m_sample;
    uint32_t m_renderedChecksum = 0;  // of the options that the preview shows
    bool m_renderPreview = false;
    bool m_refreshColor = false;
};
