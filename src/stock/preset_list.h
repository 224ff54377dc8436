// A printer's presets, and the three forms in which they are stored: registry, settings document and binary file.
#pragma once

#include "foundation/named_list.h"
#include "stock/dev_mode_buffer.h"
#include "stock/preset.h"

#include <cstdint>
#include <memory>
#include <vector>

class OFile;
class PrinterModel;
namespace OCore {
class OStream;
}

// Whatever is read replaces the presets of the same name, except a built-in entry, and leaves the list sorted. Damaged
// entries are skipped, and so are the records of a document or file that have no name or a built-in entry's name.
class PresetList : public ONamedList_T<Preset> {
public:
    // Replaces the presets by copies of the other list's. What this list last saved stays on record.
    void CopyPresetsFrom(const PresetList& other);

    // Higher order keys first, then by name; equal presets keep their order.
    void Sort();

    // The built-in entry of the current settings, or null.
    [[nodiscard]] Preset* FindDefault();
    // The preset that prints like the device mode, preferring the one whose name checksum it carries, then a stored
    // one, then the model's defaults. FindDefault() when there is none.
    [[nodiscard]] Preset* FindForDevMode(const DevModeBuffer& devMode);

    // Continues a CRC-32 over the presets in list order.
    [[nodiscard]] uint32_t GetChecksum(uint32_t seed) const;

    // Empties the list first.
    void LoadFromRegistry(const PrinterModel& model);
    // Writes only when the list has changed since the last load or save, or when the load found what a stopped save
    // left. False when a write failed or the list's lock was not free in time; the next call tries again.
    bool SaveToRegistry(const PrinterModel& model);
    // Whether the list differs from what it last loaded or saved: after a save, whether that save failed.
    [[nodiscard]] bool HasUnsavedChanges() const { return GetChecksum(0) != m_savedChecksum; }

    // Writes a <preset> record for all but the built-in entries; returns their number.
    int WriteText(OCore::OStream& stream) const;
    // Adds the document's <preset> records that are meant for the model, except the default one; returns their number.
    int ReadText(OFile& file, const PrinterModel& model);
    // Adds the presets of a binary file, read from the current position; returns their number.
    int ReadBinary(OFile& file, const PrinterModel& model);

private:
    // As AddReplacing for each in turn and then Sort, but in near-linear time. Returns their number.
    int AddAll(std::vector<std::unique_ptr<Preset>> presets);

    template <typename Predicate>
    [[nodiscard]] Preset* FindFirst(Predicate matches);

    uint32_t m_savedChecksum = 0;
    bool m_storedFormStale = false;  // what a stopped save left is stored, and the next save clears it away
};
