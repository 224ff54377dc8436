// Typed, cached access to the values below a printer's "Settings:" key.
#pragma once

#include "foundation/string.h"
#include "services/file.h"
#include "services/stream.h"
#include "settings/monitoring_mode.h"
#include "settings/printer_registry.h"

#include <memory>
#include <optional>

struct DriverSettingsCore;

// A value is read from the registry once and then kept until the next Open; changes reach the registry only through
// Save. The named settings are all read at the first read after Open, under the lock of the printer's settings, so
// that a handle sees a save, a reset or an import of them whole or not at all; a key of another name is read when it
// is first asked for. Missing or malformed values read as their defaults, as do all values before the first Open. A
// handle may be used from several threads; two handles share nothing.
class DriverSettings {
public:
    // How the first read after Open meets a save of the settings by another thread or process. A handle that reads
    // settings as they are waits for no save and reads each value only when it is first asked for: so does one that
    // holds a lock which such a save may need (the model's record cache), and one that answers an application's query
    // with a single value. Its values may then come some from before a save and some from after it.
    enum class Reading { WholeSaves, AsTheyAre };

    DriverSettings();
    explicit DriverSettings(const PrinterRegistry& printer, Reading reading = Reading::WholeSaves);  // already open
    virtual ~DriverSettings();

    // Binds the handle to a printer. Drops every cached value and every unsaved change.
    void Open(const PrinterRegistry& printer);

    // Writes every value that was set since Open, holding the lock of the printer's settings, so that the values of
    // two saves never mix. False when a write failed, or when the lock was not free in time and nothing was written;
    // the changes stay in the handle either way.
    bool Save();
    // As Save, but the stored key then holds the values set since Open and nothing else: they are written first, and
    // only then is every other value and subkey deleted, so that a process that ends on the way leaves each value as
    // it was or as set. The key itself stays, with its access list.
    bool SaveAsWholeKey();

    // Access by key, relative to "Settings:". A default that stood in for a missing value is cached like a value.
    [[nodiscard]] OString GetString(const OString& key, const OString& defaultValue) const;
    [[nodiscard]] int GetInt(const OString& key, int defaultValue) const;
    [[nodiscard]] bool GetBool(const OString& key, bool defaultValue) const;
    void SetString(const OString& key, const OString& value);
    void SetInt(const OString& key, int value);
    void SetBool(const OString& key, bool value);

    // The character that introduces escapes in printer-command text; 0 for none.
    [[nodiscard]] char GetFunctionCharacter() const;
    void SetFunctionCharacter(char character);

    [[nodiscard]] bool GetDisableCopiesLimit() const;
    void SetDisableCopiesLimit(bool value);
    [[nodiscard]] bool GetDisableUserDefinedPaperSize() const;
    void SetDisableUserDefinedPaperSize(bool value);
    [[nodiscard]] bool GetDataFontsOfficeCompatibility() const;
    void SetDataFontsOfficeCompatibility(bool value);

    // Printer specifications, which replace the model's while the override is on. Lengths are in micrometres.
    [[nodiscard]] bool GetSpecificationsOverride() const;
    void SetSpecificationsOverride(bool value);
    [[nodiscard]] int GetXResolution() const;
    void SetXResolution(int value);
    [[nodiscard]] int GetYResolution() const;
    void SetYResolution(int value);
    [[nodiscard]] int GetPrintableWidth() const;
    void SetPrintableWidth(int value);
    [[nodiscard]] int GetTracking() const;
    void SetTracking(int value);
    [[nodiscard]] int GetMinimumPageWidth() const;
    void SetMinimumPageWidth(int value);
    [[nodiscard]] int GetMaximumPageWidth() const;
    void SetMaximumPageWidth(int value);
    [[nodiscard]] int GetMinimumPageLength() const;
    void SetMinimumPageLength(int value);
    [[nodiscard]] int GetMaximumPageLength() const;
    void SetMaximumPageLength(int value);

    // Recording of printer code
    [[nodiscard]] bool GetLogging() const;
    [[nodiscard]] bool GetLoggingOverwriteFiles() const;
    void SetLoggingOverwriteFiles(bool value);
    [[nodiscard]] bool GetPrintCodeRecording() const;
    void SetPrintCodeRecording(bool value);
    [[nodiscard]] OString GetLoggingDirectory() const;
    void SetLoggingDirectory(const OString& value);

    // Status monitoring. An unknown stored mode reads as Off, and while it is off the three flags below read false.
    [[nodiscard]] MonitoringMode GetStatusMonitoringMode() const;
    void SetStatusMonitoringMode(MonitoringMode mode);
    [[nodiscard]] bool IsStatusMonitoringEnabled() const;
    [[nodiscard]] bool GetVerifyJobComplete() const;
    void SetVerifyJobComplete(bool value);
    [[nodiscard]] bool GetVerifyPageComplete() const;
    void SetVerifyPageComplete(bool value);
    [[nodiscard]] bool GetAdvancedStatusComment() const;
    void SetAdvancedStatusComment(bool value);

    // The defaults for a user's status window
    [[nodiscard]] bool GetShowOnError() const;
    [[nodiscard]] bool GetShowIcon() const;

    // Communication, in milliseconds
    [[nodiscard]] int GetSendTimeout() const;
    void SetSendTimeout(int value);
    [[nodiscard]] int GetResponseTimeout() const;
    void SetResponseTimeout(int value);
    [[nodiscard]] int GetActivePollingInterval() const;
    void SetActivePollingInterval(int value);
    [[nodiscard]] int GetIdlePollingInterval() const;
    void SetIdlePollingInterval(int value);

    // Appends the stored "Settings:" key, without unsaved changes, as an <options model='...'> section of a settings
    // document. It waits for a save or import of the key to end, and after a bounded wait exports what it finds. False
    // if the stream is closed or cannot be written.
    [[nodiscard]] bool WriteOptionsText(OCore::OStream& stream, const OString& modelName) const;

    // Reads the file from its start and imports every complete <options> section that is meant for this model or
    // driver, each replacing the keys that it names. Keys outside the printer's "Settings:" key are skipped; cached
    // values stay as they are. True if a section was read; `refused`, when given, tells whether the registry refused
    // some of any section, or whether none was stored since the lock of the printer's settings was not free in time.
    bool ReadOptionsText(OFile& stream, const OString& modelName, const OString& driverName, bool* refused = nullptr);

private:
    // The stored bytes of the value, or nullopt when it is missing.
    [[nodiscard]] std::optional<Bytes> ReadStored(const OString& key) const;

    std::unique_ptr<DriverSettingsCore> m_core;
};
