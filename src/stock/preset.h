// A named, described copy of a whole device mode, which restores a set of print settings in one step.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/named_list.h"
#include "foundation/string.h"
#include "platform/win32.h"
#include "services/numbered_entries.h"
#include "stock/dev_mode_buffer.h"

#include <array>
#include <cstdint>

class ORegistry;
class PrinterModel;

// Begins a preset's binary record; the device mode follows.
struct PresetRecordHeader {
    static constexpr std::array kWideTag{'D', 'M', '3', '2'};

    std::array<char, 4> Tag;
    uint32_t Length;

    // Every other tag that begins with "DM" marks an older record, which holds an ANSI device mode.
    [[nodiscard]] bool HasKnownTag() const { return Tag[0] == kWideTag[0] && Tag[1] == kWideTag[1]; }
};
static_assert(sizeof(PresetRecordHeader) == 8);

// The 16-bit sizes of a device mode's public and private parts allow no longer record.
constexpr size_t kLongestPresetRecord = sizeof(PresetRecordHeader) + 2 * size_t{UINT16_MAX};

// A copy has a device mode of its own and is in no list.
class Preset : public ONamedNode {
public:
    // Bits of Flags. They mark the two built-in entries, which are never stored.
    static constexpr uint32_t kCurrentSettings = 0x1;
    static constexpr uint32_t kModelDefaults = 0x2;

    uint32_t Flags = 0;
    // The entry that the preset was loaded from or last saved under; 0 when it has none. A copy that becomes another
    // preset must drop it.
    int StoredNumber = 0;
    std::optional<uint32_t> StoredSum;  // of the stored entry, which tells whether another list was saved over it

    Preset() = default;
    Preset(const Preset& other) : ONamedNode(other) { *this = other; }
    Preset& operator=(const Preset& other);

    [[nodiscard]] bool IsBuiltIn() const { return (Flags & (kCurrentSettings | kModelDefaults)) != 0; }

    // Also stores the name's checksum in the device mode, so set the device mode first.
    void SetName(const OString& name);
    [[nodiscard]] const OString& GetDescription() const { return m_description; }
    void SetDescription(const OString& description) { m_description = description; }

    // Empty when the preset has none.
    [[nodiscard]] const DevModeBuffer& GetDevMode() const { return m_devMode; }
    // Null leaves none.
    void CopyDevMode(const DEVMODEW* devMode) { m_devMode.Assign(devMode); }
    void SetDefaultDevMode(const PrinterModel& model) { m_devMode.CreateDefault(model); }

    // The device mode becomes the model's defaults with the record merged in, validated. A damaged record adds nothing,
    // and gives false: it holds no device mode of a known kind.
    [[nodiscard]] bool LoadDevMode(ByteSpan record, const PrinterModel& model);
    // The "DM32" record of the device mode.
    [[nodiscard]] Bytes WriteRecord() const;

    // A stored preset is the values "Name", "Description" and "DEVMODE", each behind a prefix: "Preset 07:: ".
    [[nodiscard]] static OString MakeEntryName(int number);
    // Takes the device mode unvalidated, and the number as the stored one. False when it is missing or shorter than its
    // size fields say.
    [[nodiscard]] bool LoadFromRegistry(const ORegistry& registry, int number);
    // Whether the entry under the number holds the preset as SaveToRegistry would write it.
    [[nodiscard]] bool IsStoredAs(const ORegistry& registry, int number) const;
    // The name is the marker, written last. False when a write failed.
    bool SaveToRegistry(const ORegistry& registry, int number, EntryParts parts = kWholeEntry) const;
    static void DeleteFromRegistry(const ORegistry& registry, const OString& prefix);

    // Continues a CRC-32 over everything that the preset holds.
    [[nodiscard]] uint32_t GetChecksum(uint32_t seed) const;

private:
    OString m_description;
    DevModeBuffer m_devMode;
};
