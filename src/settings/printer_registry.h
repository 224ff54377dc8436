// The settings store of one printer: maps keys such as "Settings:Fonts/Encoding" onto the registry.
#pragma once

#include "foundation/string.h"
#include "foundation/string_array.h"
#include "platform/handles.h"
#include "services/registry.h"

#include <vector>

// Adds to ORegistry's paths
//   - the prefixes "DATA:", "SETTINGS:", "SECURITY:", "CACHE:", "FONTS:", "PRESETS:", "DEBUG:" and "MODEL:" (the
//     printer's driver data), "USERSETTINGS:" (per user), "STOCK:", "NETWORK:" and "MONITOR:" (per machine), and
//   - the placeholders "[PRINTER]", "[MODEL]", "[PORT]", "[SERVER]" and "[OEM]".
// The settings of a printer that another machine owns live in a mirror in the current user's hive.
// A store is a value: it holds no key open and may be copied freely. While it has no printer, reads of paths that
// need "[PRINTER]" give their defaults and writes fail.
class PrinterRegistry : public ORegistry {
public:
    PrinterRegistry() = default;
    explicit PrinterRegistry(const OString& printerName);

    // Binds the store to a printer, as it is now. Never fails; the base path stays.
    void Attach(const OString& printerName);

    [[nodiscard]] const OString& GetPrinterName() const { return m_printerName; }

    // A key that the settings exchange with a print server carries, below "DATA:" or "LOCAL:".
    struct SharedKey {
        OString Path;    // for this store: "DATA:a%2Fb"
        OString AsSent;  // as print servers expect it in a message, the name unescaped: "DATA:a/b"
    };
    // A list that a reset takes away is first renamed to this prefix and its own name, beside "DATA:" or "LOCAL:"'s
    // other keys, and deleted there; what a reset stopped on the way left is no key that the exchange carries.
    static constexpr char kResetListPrefix[] = "#Reset ";
    [[nodiscard]] std::vector<SharedKey> ListSharedKeys() const;

    // Whether bidirectional support is switched on in the spooler.
    [[nodiscard]] bool IsBidiEnabled() const;

    // Rewrite the key headers of registry text, so that it can travel between printers and machines:
    // "[HKEY_LOCAL_MACHINE\...\PrinterDriverData\Settings]" to "[DATA:\Settings]", and back.
    void HeadersToPrefix(const OString& prefix, OStringArray& lines) const;
    void HeadersFromPrefix(const OString& prefix, OStringArray& lines) const;

    bool HasServer = false;   // another machine owns the printer
    bool Redirected = false;  // use the mirror; starts as HasServer, clear it to reach this machine's own keys

protected:
    void ExpandPathAliases(OString& path) const override;
    [[nodiscard]] UniqueRegKey OpenKey(const OString& resolvedKeyPath, bool create) const override;
    // The mirror's key while the store is redirected.
    [[nodiscard]] OString StoredKeyPathOf(const OString& resolvedKeyPath) const override;

private:
    void FillPlaceholders(OString& path) const;
    [[nodiscard]] OString MirrorPathOf(const OString& resolvedKeyPath) const;

    OString m_printerName;
    OString m_printerKeyName;
    OString m_modelName;
    OString m_portName;
    OString m_serverName;
    OString m_editionCode;
};
