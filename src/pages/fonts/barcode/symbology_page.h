// The part of the bar-code font editor that holds the options of one symbology.
#pragma once

#include "core/page/prtpage.h"
#include "fonts/datafonts/barcode_font.h"
#include "foundation/string.h"
#include "model/barcode/barcode_capabilities.h"

#include <cstdint>

// One class serves all the templates, each of which has only the controls of its family. The page changes the font
// that is published as ObjectName::kDataFont when it is created, and is replaced when that font's symbology changes.
// F1 reaches the editor, which shows the help for both.
class ppBarFontSymbology : public prtpage {
public:
    [[nodiscard]] static OString TemplateKeyOf(BarCodeSymbology symbology);

protected:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;

private:
    struct Family {
        const char* TemplateName;
        void (ppBarFontSymbology::*Fill)();              // once; may be null
        void (ppBarFontSymbology::*UpdateDependents)();  // after Fill and after a change that affects other controls
    };
    [[nodiscard]] static Family FamilyOf(BarCodeSymbology symbology);

    void ShowCaption();
    [[nodiscard]] uint32_t OptionsOf(BarCodeSymbology symbology) const;
    [[nodiscard]] bool Offers(uint32_t optionBit) const { return (m_options & optionBit) != 0; }
    void ShowCheckBox(int id, bool enabled, bool checked) const;

    // ---- Linear symbologies: symbology_page_linear.cpp. The Take functions answer false for another control.

    void ShowCheckDigit();
    void FillCodabar();
    void FillJapanPost();
    void FillUpc();
    void UpdateGuardBar();
    void FillCode128();
    void UpdateCode128();
    CommandResult OnGuardBarCommand(int code);
    bool TakeLinearChoice(int id, uint16_t value);
    bool TakeLinearCheck(int id, bool checked);

    // ---- Two-dimensional symbologies: symbology_page_parameters.cpp. An index is one of barcode_parameters.h.

    [[nodiscard]] uint16_t GetParameter(int index) const;
    void SetParameter(int index, int value);
    void ReplaceParameter(int index, int unwanted, int replacement);
    bool TakeParameter(int id, int code);
    void SetFunctionCode(int code, bool used);
    void FitAztecParameters(int changedId, int value);

    // ---- Their controls: symbology_page_stacked.cpp and symbology_page_matrix.cpp

    void FillPdf417();
    void FillMicroPdf417();
    void UpdateMicroPdf417();
    void FillStackedCode();
    void FillRss();
    void UpdateRss();

    void FillCodeOne();
    void FillMaxiCode();
    void FillQrCode();
    void FillQrInputModes();
    void FillDataMatrix();
    void UpdateDataMatrix();
    void FitFunctionCode();
    void FillAztec();
    void UpdateAztec();

    DataFont_BarCode* m_font = nullptr;
    uint32_t m_options = 0;  // the option word of the symbology's capability record
    bool m_dependentsStale = false;
};
