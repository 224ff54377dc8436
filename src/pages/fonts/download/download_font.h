// The dialog in which the user chooses a Windows font to download, and how: as its TrueType file or as bitmaps.
#pragma once

#include "core/page/prtpage.h"
#include "fonts/downloaded/downloaded_font.h"
#include "fonts/downloaded/font_download_host.h"
#include "fonts/gdi/font_enumeration_cache.h"
#include "pages/fonts/charsets/character_set_entry.h"
#include "pages/fonts/charsets/character_set_file.h"
#include "pages/fonts/download/storage_location_list.h"
#include "pages/fonts/font_style.h"
#include "toolkit/combo_box.h"
#include "toolkit/control.h"
#include "toolkit/radio_button.h"

#include <cstdint>
#include <optional>

// Every choice goes into the font at once; the opener discards a cancelled one. The dialog sends nothing.
class ppDownloadFont : public prtpage {
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool Validate() override;
    void Apply() override;
    const char* GetHelpTopic() const override { return "/base/Fonts_Download.html"; }

    void RecallLastChoices();
    void AttachControls();
    [[nodiscard]] const FontDownloadOptions& GetOptions() const;
    [[nodiscard]] LOGFONTW DescribeFont(uint8_t charSet) const;
    // Gives the font the file names that go with what has been chosen.
    void Rename();

    void RefreshForKind();
    void FillFaceList();
    void FillStyleList();
    void FillLocationList();
    void ShowPointSize();
    void ShowScale();

    void ChooseKind();
    void ChooseFace(int index);
    void ChooseStyle(int index);
    void ChooseLocation();
    void TakeStyle();
    void TakePointSize(const OString& text);
    void TakeScale(const OString& text);
    void EditSubset();
    void EditStorage();

    // False, after saying so, when the font's file would overwrite that of another font.
    [[nodiscard]] bool IsFileNameFree() const;
    [[nodiscard]] bool ConfirmLargeFile() const;

    // ---- download_font_code_pages.cpp

    // Lists what the face and style can draw and, for a bitmap font, applies the current code page or a substitute.
    void FillCodePageList();
    void AddUnicodeSubsetItems(CharacterSetEntries& entries, const FontEnumerations& face) const;
    // Starts afresh with the font's character set, table and subset.
    void ApplyCodePage(const FontEnumerations& face);
    void ChooseCodePage();
    void ShowSubsetName(const OString& previousName);

    URadioButton_Data<DownloadedFontType> m_kindButtons;
    UComboBox m_faceList;
    UComboBox_Style m_styleList;
    UComboBox m_sizeList;
    UComboBox m_scaleList;
    UComboBox_Data<uint16_t> m_codePageList;  // 0 for the item that names a subset
    StorageLocationList m_locationList;
    UControl m_sample;

    DownloadedFont* m_font = nullptr;
    FontEnumerationCache m_screenFonts;
    FontDownloadOptions m_trueTypeOptions{.Type = DownloadedFontType::TrueType};
    FontDownloadOptions m_bitmapOptions{.Type = DownloadedFontType::Bitmap};
    uint16_t m_codePage = static_cast<uint16_t>(GetACP());
    CodeSelection m_subset = GetPrintableCodes();
};
