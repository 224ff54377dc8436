// The driver's view of one printer's model: what it can do, as its model data and the printer's settings say.
#pragma once

#include "foundation/data_set.h"
#include "foundation/length.h"
#include "foundation/string.h"
#include "foundation/string_array.h"
#include "model/font_group_info.h"
#include "model/model_capabilities.h"
#include "platform/win32.h"
#include "settings/printer_info.h"
#include "settings/printer_registry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class OResourceFile;
class PrinterModelData;
class DriverSettings;
struct CapabilitiesData;
struct DriverInfo;
struct FamilyOptions;  // defined by a family that has any
struct ManufacturerInfo;
struct RFIDCapabilities;

// No query fails: whatever the model data lacks reads as its default. Queries fill caches as they go, so a model
// serves one thread at a time. References that it returns live as long as the model.
class PrinterModel {
public:
    struct DefaultPair {
        uint32_t First = 0;  // not 0: the model dithers by its own method and has no printing-position page
        uint32_t Second = 0;
    };

    // The model of a printer, of its family's class if the family has registered one. Never null.
    [[nodiscard]] static std::unique_ptr<PrinterModel> Create(const PrinterInfo& printer);

    // An unbound model, for class-factory creators.
    PrinterModel();
    virtual ~PrinterModel();

    // Discards everything derived from the model data for this printer, in every process, and reloads this model.
    // To be called after changing a setting that the model folds in, such as an offset or the specifications.
    void ResetModelRegistry();

    // Overwrites the printer's status settings with the model's defaults. False when they were not all stored.
    bool ApplyDefaultDriverSettings() const;
    // Makes the printer's settings hold the model's defaults and nothing else, without ever emptying them on the way:
    // a process that ends in the middle leaves each setting as it was or as the defaults have it. False when the
    // settings were not all stored or removed.
    bool ReplaceDriverSettingsWithDefaults() const;

    // Answers a DC_ query, or gives -1 for an unknown one. With a null output a list is only counted. The device mode
    // is read for DC_SIZE, DC_EXTRA, DC_VERSION and DC_DRIVER alone, which give -1 without one.
    [[nodiscard]] int DeviceCapabilities(uint16_t capability, void* output = nullptr,
                                         const DEVMODEW* devMode = nullptr) const;

    // ---- What a family may change

    // Added on each side of the default page width.
    [[nodiscard]] virtual OLength GetSideAllowance() const;
    [[nodiscard]] virtual bool HasAdjustableOrigin() const;
    // DMORIENT_PORTRAIT or DMORIENT_LANDSCAPE.
    [[nodiscard]] virtual int GetDefaultOrientation() const;
    // Leaves the record untouched unless the family overrides it.
    virtual void GetFamilyOptions(FamilyOptions& options) const;
    [[nodiscard]] virtual DefaultPair GetDefaultPair() const;

    // ---- Identity

    [[nodiscard]] const PrinterRegistry& GetPrinterRegistry() const;
    [[nodiscard]] const OString& GetPrinterName() const;
    [[nodiscard]] const OString& GetModelName() const;  // the name of the printer's driver
    [[nodiscard]] const char* GetModelCode() const;     // the family code, "nor"
    [[nodiscard]] const char* GetOemCode() const;       // "o" and the edition code, "ocv"
    [[nodiscard]] OString GetCompanyName() const;
    [[nodiscard]] OString GetProductName() const;
    [[nodiscard]] OString GetFontsPrefix() const;

    // ---- Model data. A key written for the edition, "Key(CV)", beats the plain one.

    [[nodiscard]] OString GetString(const OString& section, const OString& key, const OString& defaultValue = {}) const;
    [[nodiscard]] OStringArray GetStringArray(const OString& section, const OString& key) const;
    [[nodiscard]] bool GetBool(const OString& section, const OString& key, bool defaultValue) const;
    [[nodiscard]] int GetInt(const OString& section, const OString& key, int defaultValue) const;
    // Whether the key's comma list holds the word, in any case.
    [[nodiscard]] bool GetList(const OString& section, const OString& key, const OString& word) const;

    // The model's archives, which the process-wide cache owns.
    [[nodiscard]] OResourceFile* GetResourceFile() const;
    // Points a data set at the edition's section of "OEM.d".
    void LoadOemData(ODataSet& oemData) const;
    [[nodiscard]] bool HasStandardAboutGraphic() const;

    // ---- Stock. "Model" in a name means the model's own value, whatever the printer's settings say.

    [[nodiscard]] OLength GetUnprintableWidth() const;
    [[nodiscard]] OLength GetModelUnprintableWidth() const;
    [[nodiscard]] OLength GetModelHorizontalOffset() const;
    [[nodiscard]] OLength GetModelVerticalOffset() const;
    [[nodiscard]] OLength GetPrintableWidth() const;
    [[nodiscard]] OLength GetDefaultPageWidth() const;  // with the side allowances
    [[nodiscard]] OLength GetDefaultPageLength() const;
    [[nodiscard]] OLength GetMinimumStockWidth() const;
    [[nodiscard]] OLength GetMaximumStockWidth() const;
    [[nodiscard]] OLength GetMinimumStockHeight() const;
    [[nodiscard]] OLength GetMaximumStockHeight() const;
    [[nodiscard]] TrackingAlignment GetStockTracking() const;
    [[nodiscard]] uint16_t GetDefaultPaperSource() const;  // a DMBIN_ number
    [[nodiscard]] std::vector<uint16_t> GetPaperSources() const;
    [[nodiscard]] uint16_t GetCopiesLimit() const;  // 32767 while "Disable Copies Limit" is set
    [[nodiscard]] uint16_t GetModelCopiesLimit() const;
    [[nodiscard]] bool SkipsPrintingPosition() const;

    // ---- Imaging

    [[nodiscard]] uint16_t GetResolutionX() const;  // of the default resolution
    [[nodiscard]] uint16_t GetResolutionY() const;
    [[nodiscard]] std::vector<Resolution> GetResolutions() const;
    [[nodiscard]] uint16_t GetMapResolution() const;
    [[nodiscard]] bool HasColorMode(uint16_t mask) const;  // any of these ColorMode bits
    [[nodiscard]] uint8_t GetDefaultColorState() const;    // DMCOLOR_MONOCHROME or DMCOLOR_COLOR
    // Orientations count quarter turns.
    [[nodiscard]] uint8_t GetTransformOrientation() const;
    [[nodiscard]] uint8_t GetPrinterOrientation() const;  // the printer's setting, else the model's default
    [[nodiscard]] uint8_t GetModelDefaultOrientation() const;
    [[nodiscard]] uint16_t GetLineThicknessMaximum() const;
    [[nodiscard]] uint16_t GetBoxThicknessMaximum() const;
    [[nodiscard]] bool CanDrawText() const;
    [[nodiscard]] bool CanRotateTextFreely() const;
    [[nodiscard]] bool HasBarCodeSupport() const;
    [[nodiscard]] bool HasMirrorSupport() const;
    [[nodiscard]] bool HasInverseSupport() const;
    [[nodiscard]] bool HasGraphicCache() const;
    [[nodiscard]] bool HasFormatCache() const;

    // ---- Ports and status

    [[nodiscard]] bool IsParallelBidirectional() const;
    [[nodiscard]] bool IsUsbBidirectional() const;
    [[nodiscard]] MonitoringMode GetStatusMonitoringMode() const;
    [[nodiscard]] uint16_t GetStatusDisplayOptions() const;   // StatusDisplay bits
    [[nodiscard]] uint16_t GetStatusPorts() const;            // PortBit bits
    [[nodiscard]] uint32_t GetNoVerifyCompletePorts() const;  // PortBit bits, moved up by kNoVerifyShift

    // ---- Records, built on first use

    [[nodiscard]] const DriverInfo& GetDriverInfo() const;
    [[nodiscard]] const ::ManufacturerInfo& ManufacturerInfo() const;
    [[nodiscard]] const CapabilitiesData& GetCapabilitiesData() const;
    [[nodiscard]] const RFIDCapabilities& RfidCapabilities() const;

    [[nodiscard]] bool HasRfidSupport() const;
    [[nodiscard]] bool GetRfidTagTypeWriteProtectFlag(uint32_t tagType) const;
    [[nodiscard]] bool GetRfidTagTypeStartBlockFlag(uint32_t tagType) const;
    [[nodiscard]] uint16_t GetRfidTagTypeSegments(uint32_t tagType) const;
    [[nodiscard]] uint16_t GetRfidTagTypeDefaultSegment(uint32_t tagType) const;

    // ---- Font download

    [[nodiscard]] bool CanDownloadFonts() const;
    [[nodiscard]] bool CanDownloadTrueTypeFonts() const;
    [[nodiscard]] bool CanDownloadBitmapFonts() const;
    [[nodiscard]] bool CanDownloadSymbolFonts() const;
    [[nodiscard]] bool CanDownloadBitmapAtOrientation(int quarterTurns) const;

    // ---- Resident fonts. Groups are kept below "MODEL:" until the next ResetModelRegistry.

    // The model's groups and the expansion fonts, without the excluded ones.
    [[nodiscard]] OStringArray GetFontGroups() const;
    [[nodiscard]] bool HasFontGroups() const;
    // Nothing for a group without fonts.
    [[nodiscard]] std::optional<FontGroupInfo> GetFontGroup(const OString& name) const;
    [[nodiscard]] OStringArray GetExpansionFonts() const;
    [[nodiscard]] OStringArray GetExcludedFonts() const;
    // Stores the groups that were added to the printer, resets the model and derives the encodings anew.
    void SetExpansionFonts(const OStringArray& groups);
    // The bits of the named printing methods; unknown names add nothing.
    [[nodiscard]] static uint32_t GetRestrictedMethods(const OStringArray& names);

    // ---- Fonts that a user may add

    [[nodiscard]] bool AllowsCustomFonts() const;
    [[nodiscard]] bool AllowsCustomBitmapFonts() const;
    [[nodiscard]] bool AllowsCustomScalableFonts() const;
    [[nodiscard]] bool AllowsPredefinedFonts() const;
    [[nodiscard]] OStringArray GetFontProviders() const;
    // The names of a provider's predefined fonts, unsorted; none for an unknown provider.
    [[nodiscard]] OStringArray GetFontOptionKeys(const OString& provider) const;
    // One attribute of a predefined font; empty if the provider, the font or the attribute is unknown.
    [[nodiscard]] OString GetFontOption(const OString& provider, const OString& font, const OString& attribute) const;
    [[nodiscard]] bool UsesFontCommands() const;

    // ---- Text encodings

    // The encodings that the model's fonts can use, in display order; none if the model cannot draw text.
    [[nodiscard]] OStringArray GetAvailableEncodings() const;
    [[nodiscard]] OString GetEncodingDescription(const OString& encoding) const;
    [[nodiscard]] OString GetTrueTypeEncodingClass() const;
    [[nodiscard]] OString GetTTSymbolFontEncodingClass() const;
    [[nodiscard]] bool HasUnicodeEncoding() const;
    // The GDI character sets of the encodings; DEFAULT_CHARSET alone if one of them is Unicode.
    [[nodiscard]] std::vector<uint8_t> GetCharacterSets() const;
    [[nodiscard]] bool HasOnlyDefaultCharacterSet() const;

private:
    void Initialize(const PrinterInfo& printer);
    [[nodiscard]] const ModelCapabilities& Capabilities() const;
    void SetDefaultDriverSettings(DriverSettings& settings) const;

    void BuildAvailableEncodings() const;
    void BuildCharacterSets() const;

    std::unique_ptr<PrinterModelData> m_data;
    mutable OStringArray m_encodings;
    mutable std::vector<uint8_t> m_characterSets;
};
