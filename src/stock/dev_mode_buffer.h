// The handle through which the driver builds, checks, merges, compares and edits device modes.
//
// A complete device mode is the public DEVMODEW, the halftone block and the family block. Records of other sizes are
// accepted everywhere; nothing outside the bytes that their size fields cover is touched.
#pragma once

#include "foundation/byte_reader.h"
#include "platform/win32.h"
#include "stock/dev_mode_merge.h"
#include "stock/family_dev_mode_block.h"

#include <cstdint>
#include <string_view>

class PrinterModel;
class Stock;

enum class Orientation { Portrait, Landscape, Portrait180, Landscape180 };

// Empty, attached to a caller's device mode (which must outlive it), or the owner of one. When empty, operations that
// change the device mode do nothing and getters give the value that their comment names.
class DevModeBuffer {
public:
    DevModeBuffer() = default;
    explicit DevModeBuffer(DEVMODEW* devMode) : m_attached(devMode) {}

    // Copies are made with Assign or CopySettingsFrom, so that it is always plain who owns the bytes.
    DevModeBuffer(DevModeBuffer&&) = default;
    DevModeBuffer& operator=(DevModeBuffer&&) = default;

    // Refers to the caller's device mode.
    void Attach(DEVMODEW* devMode);
    // Owns a copy of the device mode; null leaves it empty.
    void Assign(const DEVMODEW* devMode);
    // Owns GetFullSize() zero bytes.
    void AllocateEmpty();
    // Owns the model's default device mode.
    void CreateDefault(const PrinterModel& model);
    void Free();

    // Null when empty.
    [[nodiscard]] DEVMODEW* Get() const;
    // The whole family block; null when the device mode has none.
    [[nodiscard]] FamilyDevModeBlock* GetFamilyBlock() const { return FamilyDevModeBlock::Find(Get()); }
    // All dmSize + dmDriverExtra bytes; none when empty.
    [[nodiscard]] ByteSpan GetBytes() const;
    [[nodiscard]] int GetTotalSize() const { return static_cast<int>(GetBytes().size()); }
    // The size of a complete device mode of this driver.
    [[nodiscard]] static int GetFullSize();
    // `out` has room for GetTotalSize() bytes.
    void CopyTo(void* out) const;

    // Writes the model's complete default device mode. The buffer must hold GetFullSize() bytes.
    void SetDefaults(const PrinterModel& model);
    // Brings the public part into line with the model and the printer's stocks.
    void Validate(const PrinterModel& model);
    // See MergeDevMode and MergeDevModeLayout.
    void Merge(const DEVMODEW* source, const PrinterModel& model) { MergeDevMode(Get(), source, model); }
    void MergeLayout(const DEVMODEW* source, const PrinterModel& model) { MergeDevModeLayout(Get(), source, model); }
    void ConvertFromAnsi(const DEVMODEA* source) { ConvertDevModeFromAnsi(Get(), source); }
    // Takes all of the other's settings, unvalidated; the device name, versions and sizes stay.
    DevModeBuffer& CopySettingsFrom(const DevModeBuffer& other);
    // True when both are this driver's and print alike. Copies, form name and 0.2 mm of paper do not count.
    [[nodiscard]] bool IsSameSettings(const DevModeBuffer& other) const;

    [[nodiscard]] Orientation GetOrientation() const;  // portrait
    void SetOrientation(Orientation orientation);
    [[nodiscard]] bool GetMirrorImage() const;  // false
    void SetMirrorImage(bool mirror);
    [[nodiscard]] bool GetNegativeImage() const;  // false
    void SetNegativeImage(bool negative);
    [[nodiscard]] uint16_t GetCopies() const;  // 1, also without DM_COPIES
    void SetCopies(uint16_t copies);
    [[nodiscard]] int GetPaperWidth() const;   // tenths of a millimetre; 0, also without DM_PAPERWIDTH
    [[nodiscard]] int GetPaperLength() const;  // likewise
    [[nodiscard]] int GetColor() const;        // DMCOLOR_MONOCHROME
    void SetColor(int color);
    [[nodiscard]] uint32_t GetICMMethod() const;  // DMICMMETHOD_SYSTEM
    void SetICMMethod(uint32_t method);
    [[nodiscard]] uint32_t GetICMIntent() const;  // DMICM_SATURATE
    void SetICMIntent(uint32_t intent);
    [[nodiscard]] uint32_t GetResolution() const;  // MAKELONG(horizontal, vertical); 0
    void SetResolution(uint32_t resolution);

    // Takes the stock's paper code, overall size and name.
    void SetStock(const Stock& stock);

    // Marks the settings as those of the preset of that name.
    [[nodiscard]] uint32_t GetNameChecksum() const;  // 0
    void SetNameChecksum(std::wstring_view presetName);

private:
    mutable Bytes m_owned;  // a const handle, like a const pointer, still gives access to what it holds
    DEVMODEW* m_attached = nullptr;
};
