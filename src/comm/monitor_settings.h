// Where the network and security settings of a printer are kept, and their defaults.
#pragma once

#include "foundation/string.h"
#include "settings/printer_registry.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>

// A flag (bool) or a number (int) in a printer's settings store.
template <typename Value>
struct StoredSetting {
    const char* Section;
    const char* Name;
    Value Default;

    [[nodiscard]] OString GetKey() const { return OString(Section) + Name; }

    [[nodiscard]] Value Read(const ORegistry& store) const
    {
        if constexpr (std::is_same_v<Value, bool>)
            return store.GetBool(GetKey(), Default);
        else
            return store.GetDWord(GetKey(), Default);
    }

    // True when the store gives the value afterwards: written, or already held where the write was refused.
    bool Write(const ORegistry& store, Value value) const
    {
        bool written = false;
        if constexpr (std::is_same_v<Value, bool>)
            written = store.SetBool(GetKey(), value);
        else
            written = store.SetDWord(GetKey(), value);
        return written || Read(store) == value;
    }
};

// The numbers that the connection page lets a person enter, and that an imported network block may store.
struct SettingRange {
    int Minimum;
    int Maximum;
};

// How this computer reaches the printer's port monitor. Always accessed through UnmirroredStore.
namespace NetworkSetting {
inline constexpr const char* kSection = "NETWORK:";
// The off switches for a printer of another computer and for one of this computer.
inline constexpr StoredSetting<bool> kCommunication{kSection, "Network Communication", true};
inline constexpr StoredSetting<bool> kTcpEnabled{kSection, "TCP Enabled", true};
inline constexpr StoredSetting<int> kTcpPort{kSection, "TCP Port", 6160};
inline constexpr StoredSetting<int> kRetries{kSection, "Connection Retries", 2};
inline constexpr StoredSetting<int> kTimeout{kSection, "Connection Timeout", 1000};  // milliseconds
inline constexpr SettingRange kTcpPortRange{1, 65535};
inline constexpr SettingRange kRetriesRange{0, 10'000};
inline constexpr SettingRange kTimeoutRange{1, 1'440'000};
// Off: talk to this computer's monitor, whoever hosts the printer.
inline constexpr StoredSetting<bool> kBidirectional{kSection, "Network Bidirectional", true};
inline constexpr StoredSetting<bool> kAddressOverride{kSection, "Server Address Override", false};
inline constexpr const char* kServerAddressKey = "NETWORK:Server Address";
}  // namespace NetworkSetting

// A number of the connection page, as it is used: whatever another program stored there is held to the page's range,
// below it to the minimum and above it to the maximum, as the page does with what is typed. So a stored time-out of 0,
// which a socket would take for no limit, is 1 millisecond, and a port is never cut to its low 16 bits.
struct HeldSetting {
    StoredSetting<int> Setting;
    SettingRange Range;
    bool IsUnsigned;  // a port or a time-out of 2^31 or more is large, not negative; a retry count of 0xFFFFFFFF is -1

    // Nothing when the value is missing or not a DWORD.
    [[nodiscard]] std::optional<int> ReadStored(const ORegistry& store) const
    {
        const std::optional<uint32_t> stored = store.GetRecord<uint32_t>(Setting.GetKey());
        if (!stored)
            return std::nullopt;
        const int64_t value = IsUnsigned ? int64_t{*stored} : int64_t{static_cast<int32_t>(*stored)};
        return static_cast<int>(std::clamp<int64_t>(value, Range.Minimum, Range.Maximum));
    }

    [[nodiscard]] int Read(const ORegistry& store) const { return ReadStored(store).value_or(Setting.Default); }
};

namespace NetworkSetting {
inline constexpr HeldSetting kHeldTcpPort{kTcpPort, kTcpPortRange, true};
inline constexpr HeldSetting kHeldRetries{kRetries, kRetriesRange, false};
inline constexpr HeldSetting kHeldTimeout{kTimeout, kTimeoutRange, true};
}  // namespace NetworkSetting

namespace SecuritySetting {
inline constexpr const char* kSection = "SECURITY:";
inline constexpr StoredSetting<bool> kConfigurationSharing{kSection, "Configuration Sharing", true};
inline constexpr StoredSetting<int> kLocalAccessLevel{kSection, "Local Access Level", 1};
inline constexpr StoredSetting<int> kNetworkAccessLevel{kSection, "Network Access Level", 1};
}  // namespace SecuritySetting

// Deletes the values and subkeys of "NETWORK:" or "SECURITY:" but keeps the key, and with it the access list that lets
// only administrators and the system change it.
inline bool EmptySection(const ORegistry& store, const char* section)
{
    return store.DeleteMatching(OString(section) + "*");
}

// The printer's store on this computer's own keys, also when another computer owns the printer.
[[nodiscard]] inline PrinterRegistry UnmirroredStore(const OString& printerName)
{
    PrinterRegistry store(printerName);
    store.Redirected = false;
    return store;
}
