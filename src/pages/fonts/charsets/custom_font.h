// The dialog in which the user describes a font that the printer holds, and the screen font that stands in for it.
#pragma once

#include "core/page/prtpage.h"
#include "fonts/charsets/custom_char_set_list.h"
#include "fonts/downloaded/font_download_host.h"
#include "fonts/optional/optional_font.h"
#include "pages/fonts/charsets/character_set_entry.h"
#include "pages/fonts/charsets/screen_font.h"
#include "pages/fonts/download/storage_location_list.h"
#include "pages/fonts/font_numbers.h"
#include "toolkit/combo_box.h"
#include "toolkit/radio_button.h"

#include <cstdint>
#include <optional>
#include <vector>

// Only OK changes the font and the owner's character sets. A font without a name is a new one.
class ppCustomFont : public prtpage {
protected:
    // Deletes another of the owner's fonts that has the name, if the user agrees. False keeps the dialog open.
    [[nodiscard]] virtual bool ClaimName();

private:
    void Init() override;
    void UpdateControls(bool all) override;
    CommandResult OnCommand(int id, int code, LPARAM) override;
    bool Validate() override;
    void Apply() override;
    const char* GetHelpTopic() const override { return "/base/Fonts_UserDefined_Optional.html"; }

    void StartNewFont();
    void TakeExistingFont();
    void AttachControls();
    [[nodiscard]] bool IsBitmap() const { return m_type == DownloadedFontType::Bitmap; }
    [[nodiscard]] const FontDownloadOptions& GetOptions() const;

    void EnableField(int labelId, int fieldId, bool enable) const;
    void ShowFieldsOfType();
    void ShowFileFields();
    void ShowPointSize();
    void ShowRatios();
    void LimitNumbers();

    [[nodiscard]] OString* FindTextOf(int id);
    [[nodiscard]] double* FindRatioOf(int id);
    void ChooseType();

    [[nodiscard]] bool HasRequiredNames() const;
    [[nodiscard]] bool CheckFileNames();
    void StoreFont(OptionalFontInfo& font) const;

    // ---- custom_font_character_sets.cpp

    void FillCharSetList();
    void FillScripts();
    void FillBitmapCharSets();
    [[nodiscard]] CharacterSetEntries GetBitmapCharSets();
    void EnableCharSetButton() const;
    void ChooseCharSet();
    void EditCharSets();

    // The GDI character set that the screen font needs; kUnknownCharset when the code page has none.
    [[nodiscard]] uint8_t GetScreenCharSet() const;
    void ShowScreenFont() const;
    void ChooseScreenFont();

    URadioButton_Data<DownloadedFontType> m_typeButtons;
    StorageLocationList m_locationList;
    UComboBox_Data<uint32_t> m_charSetList;
    UComboBox m_sizeList;
    bool m_writing = false;  // the edits' notifications then stem from the dialog itself

    OptionalFontInfo* m_font = nullptr;
    CustomCharSetList m_customSets;
    FontDownloadOptions m_trueTypeOptions{.Type = DownloadedFontType::TrueType};
    FontDownloadOptions m_bitmapOptions{.Type = DownloadedFontType::Bitmap};
    // The character sets of the screen's fonts, found on first use.
    std::optional<std::vector<uint8_t>> m_trueTypeCharSets;
    std::optional<std::vector<uint8_t>> m_bitmapCharSets;

    DownloadedFontType m_type = DownloadedFontType::TrueType;
    OString m_name;
    OString m_description;
    OString m_fileName;
    OString m_fontID;
    uint32_t m_location = 0;
    ScreenFont m_screenFont;
    uint8_t m_script = ANSI_CHARSET;  // of a TrueType font
    CharacterSetEntry m_charSet;      // of a bitmap font
    double m_pointSize = static_cast<double>(kDefaultPointSize) / kTenthsPerPoint;
    double m_nominalWidth = kFullPercent;
    double m_verticalRatio = kFullPercent;
    double m_horizontalRatio = kFullPercent;
};
