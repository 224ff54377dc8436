// Plain access to one registry key, for the stand-ins and for tests that check what the driver stored.
#pragma once

#include "platform/handles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Names a key, which need not exist: reads then give nothing, and writes create it.
class RegistryKey {
public:
    struct Value {
        DWORD Type;
        std::string Data;
        bool operator==(const Value&) const = default;
    };

    RegistryKey(HKEY root, std::wstring path) : m_root(root), m_path(std::move(path)) {}

    // The driver's machine-wide key, its per-user key, and a printer's driver data.
    [[nodiscard]] static RegistryKey Machine();
    [[nodiscard]] static RegistryKey User();
    [[nodiscard]] static RegistryKey PrinterData(const std::wstring& printer);
    // The network settings for the printers of this computer.
    [[nodiscard]] static RegistryKey LocalNetwork();
    // Where the stand-ins keep what must outlast a process.
    [[nodiscard]] static RegistryKey StandIns();

    [[nodiscard]] RegistryKey operator/(const std::wstring& subkey) const { return {m_root, m_path + L'\\' + subkey}; }
    [[nodiscard]] const std::wstring& Path() const { return m_path; }
    [[nodiscard]] bool Exists() const { return static_cast<bool>(Open()); }
    [[nodiscard]] std::vector<std::wstring> Subkeys() const;
    [[nodiscard]] std::vector<std::wstring> ValueNames() const;

    // The typed reads give nothing for a value of another type. A flag is one byte of REG_BINARY.
    [[nodiscard]] std::optional<Value> Get(const std::wstring& name) const;
    [[nodiscard]] std::optional<std::wstring> Text(const std::wstring& name) const;
    [[nodiscard]] std::optional<DWORD> Number(const std::wstring& name) const;
    [[nodiscard]] std::optional<bool> Flag(const std::wstring& name) const;
    [[nodiscard]] std::optional<std::string> Binary(const std::wstring& name) const;

    void Set(const std::wstring& name, const Value& value) const;
    void SetText(const std::wstring& name, const std::wstring& text) const;
    void SetNumber(const std::wstring& name, DWORD number) const;
    void SetFlag(const std::wstring& name, bool flag) const;
    void SetBinary(const std::wstring& name, std::string_view bytes) const;

    void DeleteValue(const std::wstring& name) const;
    // Deletes the key with all that is below it.
    void Delete() const;

private:
    [[nodiscard]] UniqueRegKey Open() const;

    HKEY m_root;
    std::wstring m_path;
};
