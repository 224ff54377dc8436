// The dialog in which one stock is named, sized and linked to a preset.
#pragma once

#include "core/page/prtpage.h"
#include "pages/pagesetup/paper/stock_dimensions.h"
#include "toolkit/button.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/measurement_edit.h"

#include <array>

// It changes the published stock as the user types, so the opener publishes a copy and keeps it only after IDOK. The
// opener also publishes the stock of the list that the copy may keep the name of: the edited one, or for a new stock
// the copy itself. OK asks before the copy takes the place of another stock of its name and kind, and is refused when
// that one is protected.
class ppPaperStock : public prtpage {
public:
    static constexpr const char* kStockObject = "Stock";
    static constexpr const char* kEditedStockObject = "Stock:Edited";

    ppPaperStock();

private:
    struct LengthField {
        int Id;
        StockDimension Dimension;
        UEdit_Measurement Edit;
    };

    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool Validate() override;
    void Apply() override;
    const char* GetHelpTopic() const override { return "/base/PageSetup_Edit.html"; }

    [[nodiscard]] bool MayEdit() const;
    [[nodiscard]] bool MayRename() const;
    [[nodiscard]] bool MayResize() const;
    [[nodiscard]] bool MayTakeNamesakesPlace();
    void RefuseName(const OString& refusal, bool suggestNewName);
    void FillControls();
    void FillPresetLink();
    void EnableLinkedPreset();
    void ToggleLink();
    CommandResult OnLengthNotification(LengthField& field, int code);
    [[nodiscard]] StockData ReadLengths() const;
    void RepaintPicture() const;

    UEdit m_name;
    std::array<LengthField, 6> m_lengths;
    UCheckBox m_link;
    UComboBox m_preset;
    UText m_presetLabel;
    UGroupBox m_linkGroup;

    Stock* m_stock = nullptr;
    const Stock* m_edited = nullptr;  // the list's stock that m_stock is a copy of, or m_stock for a new one
    StockLimits m_limits;
    StockDimension m_marked = nullptr;  // the one whose field had the focus last
    StockDimension m_left = nullptr;    // the one whose field has just lost it
};
