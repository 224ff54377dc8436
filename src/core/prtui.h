// The driver UI object: owns one printer's settings for as long as a sheet, an automation handle or an installation
// works on them. Every page reads and changes settings through the one that owns it.
#pragma once

#include "comm/file_system.h"
#include "comm/port_monitor_state.h"
#include "comm/printer_stream.h"
#include "comm/spooler_interface.h"
#include "comm/spooler_owner.h"
#include "core/actions.h"
#include "core/copyright_years.h"
#include "core/named_objects.h"
#include "core/page/prtlocale.h"
#include "fonts/alias/alias_font_list.h"
#include "fonts/charsets/custom_char_set_list.h"
#include "fonts/datafonts/data_font_list.h"
#include "fonts/downloaded/downloaded_font_manager.h"
#include "fonts/downloaded/font_download_host.h"
#include "fonts/optional/optional_font_list.h"
#include "foundation/array.h"
#include "foundation/string.h"
#include "foundation/string_array.h"
#include "model/printer_model.h"
#include "platform/handles.h"
#include "platform/printer_driver.h"
#include "platform/win32.h"
#include "stock/dev_mode_buffer.h"
#include "stock/graphics_options.h"
#include "stock/preset_list.h"
#include "stock/stock_list.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class prtpage;
class UWindow;

// Flags of prtui::Open, beside DM_UPDATE, DM_COPY, DM_PROMPT and DM_MODIFY.
namespace OpenFlag {
inline constexpr uint32_t kFromShell = 0x40;  // update mode without DM_UPDATE
inline constexpr uint32_t kDeviceSheet = 0x80000000;
}  // namespace OpenFlag

// Bits of the mode of prtui::AddPages.
namespace PageGroup {
inline constexpr unsigned kDevice = 0x1;    // fonts and tools
inline constexpr unsigned kGraphics = 0x2;  // and the family's pages
inline constexpr unsigned kPageSetup = 0x4;
inline constexpr unsigned kCache = 0x8;
}  // namespace PageGroup

// What the exported property-sheet functions return.
namespace SheetAnswer {
inline constexpr LONG kFailed = -1;
inline constexpr LONG kNoHeader = 0;
inline constexpr LONG kHandled = 1;
}  // namespace SheetAnswer

// The last errors that prtui::Connect leaves.
namespace ConnectError {
inline constexpr DWORD kDisconnected = 0x20000001;
inline constexpr DWORD kPortNotSupported = 0x20000002;
inline constexpr DWORD kBidiDisabled = 0x20000003;
inline constexpr DWORD kNotBidirectional = 0x20000004;
}  // namespace ConnectError

// ControlRecord::Command: what the rendering library is told through prtstream::Escape11020.
namespace ControlCommand {
inline constexpr uint32_t kClearCache = 0;
inline constexpr uint32_t kSettingsReset = 2;
inline constexpr uint32_t kPrinterReset = 4;
}  // namespace ControlCommand

// Where and under which numbers the printer caches one kind of object.
struct CacheStorage {
    int MinimumID = 0;
    int MaximumID = 0;
    OTypedArray<int> LocationIDs;
    OStringArray LocationNames;  // index for index
};

struct StorageLocationOptions {
    int CacheLimit = 0;  // kilobytes; above 0 when the printer has a cache that the cache pages manage
    CacheStorage Graphics;
    CacheStorage Formats;
};

// Made by CreateDriverUI and then opened; everything else needs it open. An object serves one thread.
class prtui : public SpoolerOwner, public FontDownloadHost {
public:
    prtui(const prtui&) = delete;
    prtui& operator=(const prtui&) = delete;
    // Sends the changed settings to the print server, unless updates are blocked. Saves nothing.
    ~prtui() override;

    // Loads the printer's settings. The handle stays the caller's and must outlive this object. With DM_MODIFY the
    // input device mode, which may be null, is merged in.
    void Open(HANDLE printer, const DEVMODEW* input, uint32_t flags);
    // The same with a handle of its own. Throws an OException when there is no such printer.
    void OpenByName(const OString& printerName, const DEVMODEW* input, uint32_t flags);
    // For callers that may show nothing: the network check then ends without its dialog.
    void SuppressDialogs() { m_dialogsSuppressed = true; }

    // ---- The printer

    [[nodiscard]] OString GetPrinterName() const override { return m_printerName; }
    [[nodiscard]] HANDLE GetPrinterHandle() const { return m_printer; }
    [[nodiscard]] PrinterModel& GetModel() const { return *m_model; }
    [[nodiscard]] PortMonitorState& GetPortMonitorState() override { return m_monitor; }
    // Print jobs, queries and the renderer's escapes all go through this stream, and on to the spooler interface.
    [[nodiscard]] prtstream& GetStream() const { return *m_stream; }
    [[nodiscard]] SpoolerInterface& GetSpoolerInterface() const { return *m_spooler; }
    // Both are made on first use.
    [[nodiscard]] FileSystem& GetHostFileSystem();
    [[nodiscard]] FileSystem& GetPrinterFileSystem();
    // Whether the user's access level is below the one needed to change the printer's settings. Found out once.
    [[nodiscard]] bool IsRestricted();
    // Whether the user's defaults are being edited, and not one document's settings.
    [[nodiscard]] bool IsUpdateMode() const;

    // ---- Texts

    [[nodiscard]] prtlocale& GetLocale() { return m_locale; }
    [[nodiscard]] OString LoadString(unsigned id) { return m_locale.LoadString(id); }
    // From the library's version block; 0 when that names none.
    [[nodiscard]] int GetCopyrightFirstYear() { return GetCopyrightYears().First; }
    [[nodiscard]] int GetCopyrightLastYear() { return GetCopyrightYears().Last; }

    // ---- The device mode

    // The complete device mode that the pages edit. Its address never changes.
    [[nodiscard]] DEVMODEW* GetDevMode() const { return m_devMode.Get(); }
    // Takes "DATA:Initial DevMode". When that is missing or damaged, takes the model's defaults and gives false.
    bool LoadInitialDevMode();
    // False when the registry refused it.
    bool StoreInitialDevMode() const;
    // Makes the device mode the user's default for the printer. False when the spooler refused it.
    bool StoreUserDevMode() const;

    // ---- The lists

    [[nodiscard]] DownloadedFontManager& GetDownloadedFontManager() { return m_downloadedFonts; }
    [[nodiscard]] DataFontList& GetDataFontList() { return m_dataFonts; }
    [[nodiscard]] AliasFontList& GetAliasFonts() { return m_aliasFonts; }  // and the substitutions
    [[nodiscard]] OptionalFontList& GetOptionalFonts() { return m_optionalFonts; }
    [[nodiscard]] CustomCharSetList& GetCustomCharSets() { return m_customCharSets; }

    // Presets and stocks are loaded on first use, and saved only once they are loaded.
    [[nodiscard]] PresetList& GetPresetList();
    [[nodiscard]] StockList& GetStockList();
    void SetPresetList(const PresetList& presets);
    void SetStockList(const StockList& stocks);
    void ReloadPresets();
    void ReloadStocks();
    // Each is true when the list is stored as it stands, or was never loaded; after false the next call tries again.
    bool SavePresets();
    bool SaveStocks();
    // Adds the entries for the current settings and for the model's defaults to the front of the presets.
    void AddBuiltInPresets();

    // Reads the presets, the stocks and the downloaded, data and alias fonts again.
    void LoadSettings();
    // Stores every list but the character sets, and the initial device mode, then updates the print server. Each step
    // runs whatever the earlier ones gave. False when any of them could not store what it holds, so that the next load
    // would not give it back.
    bool SaveSettings();
    // From now on neither saving nor closing sends settings to the print server.
    void BlockUpdates() { m_updatesBlocked = true; }

    // ---- The common property sheet

    // The handlers of the sheet's reasons. Each returns a SheetAnswer.
    LONG InitDocumentSheet(PROPSHEETUI_INFO& info);
    LONG InitDeviceSheet(PROPSHEETUI_INFO& info);
    LONG FillInfoHeader(PROPSHEETUI_INFO_HEADER& header, wchar_t* title) const;
    // A device sheet has no header.
    LONG SetResult(PROPSHEETUI_INFO& info, const SETRESULT_INFO& result, const DOCUMENTPROPERTYHEADER* header);

    // Accepts the device mode, shares it as the settings say and reports CPSUI_OK. A change that a restricted user may
    // not make is undone instead, with a message over the sheet's window. Does nothing in a device sheet.
    void Apply(HWND sheet);
    // Reports CPSUI_CANCEL.
    void SetSheetResult();
    [[nodiscard]] bool IsAboutPageDefault() const;

    // ---- Dialogs

    // Objects for the pages of a sheet or dialog that is about to be opened.
    [[nodiscard]] NamedObjectMap& NamedObjects() { return m_namedObjects; }
    // Gives the dialog's result. IDCANCEL, which a missing template gives too, restores the device mode.
    int RunModalDialog(HWND parent, const OString& templateKey, DLGPROC procedure);
    bool RunQueryProgress(HWND parent, const OString& queryId) override;
    // The family's dialog for its own dithering method; IDCANCEL when it has none.
    virtual int ShowDitheringDialog(prtpage& page, GraphicsOptions& dithering);

    // ---- The connection

    // Whether the printer can be queried through its port. Leaves 0 or a ConnectError as the thread's last error.
    bool Connect() override;
    // Tells the user why not, above the extra text, and tries again for as long as they ask.
    [[nodiscard]] bool ConnectWithRetry(const UWindow& page, const OString& extraText = {});
    // For a printer that is reached over the network: while its port monitor does not answer there, lets the user
    // choose between trying again and switching network communication off.
    void CheckNetworkCommunication();
    [[nodiscard]] virtual bool IsSerialPort() { return false; }
    // Sends the file unchanged as one job of its name; nothing when it cannot be read in full.
    void SendFile(const OString& path);

    // ---- Actions, by the numbers of core/actions.h

    // Empty for an action without a name.
    [[nodiscard]] virtual OString GetActionName(int action);
    // ActionFlag bits.
    [[nodiscard]] virtual unsigned GetActionFlags(prtpage& page, int action);
    // Runs the action over the page, whatever its flags: pages go through prtpage::DoAction.
    virtual void DoAction(prtpage& page, int action);

    // The same for automation callers, which have no page and reach no action beyond Action::kLastAutomated.
    [[nodiscard]] unsigned QueryActionFlags(int action);
    // False when the action is not available, or the user is too restricted for it.
    bool RunAction(HWND parent, int action);

    // ---- The status monitor, which runs in a process of its own. One that cannot be started is ignored.

    void OpenStatusMonitor(bool show) const;
    void CloseStatusMonitor() const;
    void ShowStatusMonitor() const;
    void HideStatusMonitor() const;

    // ---- The printer's storage. The naming rules for fonts are those of FontDownloadHost.

    // Whether the model can take downloaded fonts and this edition of the driver offers them.
    [[nodiscard]] bool OffersDownloadedFonts() const;
    [[nodiscard]] virtual StorageLocationOptions GetStorageLocationOptions() { return {}; }
    virtual void QueryFontDownloadOptions(FontDownloadOptions& options) { GetFontDownloadOptions(options); }
    // Checks the name of a file of any kind and may rewrite it. False refuses it and fills in the record's message.
    [[nodiscard]] virtual bool CheckFileName(FontFileRecord& file) { return MakeFontFileName(file); }
    // Reloads the downloaded fonts and marks each as present on the printer or not. False leaves the list alone.
    [[nodiscard]] virtual bool UpdateDownloadedFontStatus(const UWindow& /*page*/) { return false; }

    [[nodiscard]] bool SupportsBitmapFontOrientation(GlyphOrientation orientation) override;
    [[nodiscard]] int GetFontResolution() override;
    [[nodiscard]] bool StartFontDocument(const OString& name) override;
    void EndFontDocument() override;
    [[nodiscard]] int SendFontEscape(int escape, ByteSpan input) override;

    // The last step of a printer's installation.
    virtual void OnInstalled() {}

protected:
    prtui() = default;

    // The last step of Open. A family calls this one, then AttachOutput.
    virtual void LoadFromModel();
    // Makes the stream, which the family owns, write to the spooler interface.
    void AttachOutput(prtstream& stream, std::unique_ptr<SpoolerInterface> spooler);
    // Here, one that supports nothing.
    [[nodiscard]] virtual std::unique_ptr<FileSystem> CreatePrinterFileSystem();

    // Appends the pages of these PageGroup bits to the sheet and returns their number.
    virtual int AddPages(unsigned mode);
    // False when the template is missing or the sheet refuses the page.
    bool AddPage(const OString& templateKey, DLGPROC procedure);

private:
    [[nodiscard]] PrinterModel* GetPrinterModel() const override { return m_model.get(); }
    [[nodiscard]] const CopyrightYears& GetCopyrightYears();

    void AcceptOrRefuseChanges(HWND sheet);
    void ShareDevMode();

    LONG InitSheet(PROPSHEETUI_INFO& info, unsigned mode);
    bool AddAboutPage();
    void ReportSheetResult(LPARAM result);
    void ReturnAcceptedDevMode(const DOCUMENTPROPERTYHEADER& header) const;

    [[nodiscard]] bool CanShowDialog(const OString& templateKey);

    // Members go in reverse order, and later ones refer to earlier ones.
    UniquePrinter m_ownPrinter;
    HANDLE m_printer = nullptr;
    OString m_printerName;
    uint32_t m_openFlags = 0;
    std::unique_ptr<PrinterModel> m_model;
    prtlocale m_locale;
    PortMonitorState m_monitor;
    std::unique_ptr<SpoolerInterface> m_spooler;
    prtstream* m_stream = nullptr;
    std::unique_ptr<FileSystem> m_hostFiles;
    std::unique_ptr<FileSystem> m_printerFiles;

    DevModeBuffer m_devMode;
    DevModeBuffer m_savedDevMode;  // as of opening or the last accepted apply

    DownloadedFontManager m_downloadedFonts;
    DataFontList m_dataFonts;
    AliasFontList m_aliasFonts;
    OptionalFontList m_optionalFonts;
    CustomCharSetList m_customCharSets;
    PresetList m_presets;
    StockList m_stocks;
    bool m_presetsLoaded = false;
    bool m_stocksLoaded = false;

    HANDLE m_sheet = nullptr;
    PFNCOMPROPSHEET m_sheetCallback = nullptr;  // null outside a common property sheet
    std::vector<HANDLE> m_sheetPages;
    bool m_mayStartAtAboutPage = true;
    NamedObjectMap m_namedObjects;

    std::optional<CopyrightYears> m_copyrightYears;
    std::optional<bool> m_restricted;
    bool m_updatesBlocked = false;
    bool m_dialogsSuppressed = false;
};

// Defined by the printer family: a new UI object, still to be opened.
[[nodiscard]] std::unique_ptr<prtui> CreateDriverUI();
