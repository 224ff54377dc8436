// The Page Setup page: the stock, the orientation, mirror and negative, and the presets.
#pragma once

#include "core/page/prtpage.h"
#include "pages/pagesetup/paper/orientation_preview.h"
#include "stock/stock_list.h"
#include "toolkit/button.h"
#include "toolkit/combo_box.h"
#include "toolkit/radio_button.h"

#include <cstdint>
#include <optional>

class Preset;

class ppPageSetup : public prtpage {
private:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void Apply() override;
    uint32_t GetStateChecksum() override;
    void OnSetActive() override { m_reselectPreset = true; }
    void OnDestroy() override;
    const char* GetHelpTopic() const override { return "/base/PageSetup.html"; }

    CommandResult OnClick(int id);
    void SwitchToAboutPage() const;
    void ShowNotices();
    void ShowImageOptions();
    void DrawOrientationPreview();
    void OpenAdvancedSheet();

    void FillPresets();
    void SelectMatchingPreset();
    [[nodiscard]] bool IsSelectedPresetInEffect();
    void ChoosePreset();
    void ManagePresets();

    // ---- The stocks, in page_setup_stocks.cpp

    // Null when no stock fits the printer.
    [[nodiscard]] Stock* FindCurrentStock() const;
    [[nodiscard]] OString DescribeStock(const Stock& stock) const;
    [[nodiscard]] const Stock* ResolveDevModeStock();
    void FillStocks();
    [[nodiscard]] bool MayChangeStockList() const;
    [[nodiscard]] bool MayDeleteStock(const Stock* stock) const;
    void UpdateStockButtons();
    void ChooseStock();
    void ApplyStock(const Stock& stock);
    void CreateStock();
    void EditStock();
    // `edited` is the list's stock of which `stock` is a copy, null for a new one.
    [[nodiscard]] bool RunStockEditor(Stock& stock, Stock* edited);
    void DeleteStock();
    void ReloadStocks();

    UComboBox_Data<unsigned long> m_stocks;  // each with its checksum
    UComboBox m_presets;
    URadioButton m_orientation;
    UCheckBox m_mirror;
    UCheckBox m_negative;
    UButton m_editStock;
    UButton m_newStock;
    UButton m_deleteStock;
    UButton m_managePresets;
    OrientationPreview m_preview;

    // Other pages may reload the list at any time, so the current stock is never kept as a pointer.
    std::optional<uint32_t> m_stockChecksum;
    StockList m_savedStocks;  // as of the last save, to tell what the user has changed since
    OString m_presetName;
    bool m_listsEdited = false;  // by the user, since they were last saved
    bool m_refillStocks = false;
    bool m_reselectPreset = false;
    bool m_firstUpdate = true;
};
