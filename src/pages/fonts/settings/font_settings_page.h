// The base of the pages that decide which printer fonts applications are offered.
#pragma once

#include "core/page/prtpage.h"
#include "foundation/crc32.h"

#include <cstdint>
#include <map>
#include <span>

// A setting of one byte, and its check box.
struct FontSettingsFlag {
    int ControlId;
    const char* Key;
    bool Default;
};

// Reads, tracks and stores a table of flags. A page says how they depend on one another, and adds its other settings.
class FontSettingsPage : public prtpage {
protected:
    explicit FontSettingsPage(std::span<const FontSettingsFlag> flags) : m_flags(flags) {}

    void Init() override;
    void UpdateControls(bool all) final;
    CommandResult OnCommand(int id, int code, LPARAM parameter) override;
    void Apply() final;
    [[nodiscard]] uint32_t GetStateChecksum() final;

    virtual void ShowSettings(bool all) = 0;
    virtual void StoreOtherSettings() = 0;
    virtual void AddOtherSettings(OCrc32& checksum) const = 0;

    [[nodiscard]] bool IsOn(int controlId) const { return m_values.at(controlId); }
    // A flag that is not available shows as off and keeps its value. Returns whether it shows as on.
    bool ShowFlag(int controlId, bool available = true) const;

private:
    std::span<const FontSettingsFlag> m_flags;
    std::map<int, bool> m_values;  // by control id
};
