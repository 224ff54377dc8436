// What the driver has stored, and where it writes.
#pragma once

#include "common/registry_key.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Keys are named in full: "HKLM\SOFTWARE\Corvane".
struct StoredSettings {
    using Values = std::map<std::wstring, RegistryKey::Value>;

    // The driver's own keys and the spooler's keys of one printer.
    [[nodiscard]] static StoredSettings Read(const std::wstring& printer);
    // Makes those keys hold this again.
    void Restore() const;
    // The first value or key that differs; empty when none does. Keys without values do not count.
    [[nodiscard]] std::wstring FindDifference(const StoredSettings& other) const;

    std::wstring Printer;
    std::map<std::wstring, Values> Keys;
};

[[nodiscard]] RegistryKey KeyNamed(const std::wstring& fullName);
[[nodiscard]] std::wstring PrinterDataKeyName(const std::wstring& printer);

// While one lives, the case fails when the driver changes anything in the whole registry that is not at or below one of
// these keys. It may create the keys that lead there.
class RegistryFence {
public:
    explicit RegistryFence(std::vector<std::wstring> ownKeys);

private:
    enum class Change { CreatesKey, Other };
    void Check(const std::wstring& key, Change change) const;

    std::vector<std::wstring> m_ownKeys;
    std::vector<std::shared_ptr<void>> m_redirections;
};
