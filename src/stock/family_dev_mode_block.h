// The family block at the end of a device mode: its common head, which the core handles, and its trailer.
#pragma once

#include "foundation/byte_reader.h"
#include "platform/win32.h"
#include "stock/graphics_options.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

class PrinterModel;

// These records follow a public part of any length, so they may lie at any address.
#pragma pack(push, 1)

// The last bytes of a device mode of this driver.
struct DevModeTrailer {
    using Code = std::array<char, 3>;
    static constexpr Code kSignature{'t', 'v', 'q'};

    Code Signature;
    Code ModelCode;
    uint16_t BlockSize;  // of the family block, this trailer included

    // The trailer of the model's own device modes.
    [[nodiscard]] static DevModeTrailer Of(const PrinterModel& model);

    // False when another model wrote the device mode; pages then refuse to edit it.
    [[nodiscard]] bool IsForModel(const PrinterModel& model) const;
};
static_assert(sizeof(DevModeTrailer) == 8);

// The common head. The family derives the whole block from it, adding its own settings and the trailer.
struct FamilyDevModeBlock {
    static constexpr int kTextCount = 4;
    static constexpr size_t kTextSize = 256;

    // Bits of Flags.
    static constexpr uint16_t kRotated180 = 0x01;
    static constexpr uint16_t kMirrorImage = 0x02;
    static constexpr uint16_t kNegativeImage = 0x04;
    static constexpr uint16_t kDriverOption = 0x10;  // the switch of the driver options page
    static constexpr uint16_t kKeptByDefaults = 0x40;

    // The user commands, as narrow text. The last four bytes of the last one double as the name checksum.
    std::array<std::array<char, kTextSize>, kTextCount> Texts;
    uint16_t DataSize;  // the bytes before the trailer that count
    uint16_t Version;
    uint16_t Flags;
    uint16_t Reserved;
    int32_t LengthOption;  // micrometres; edited on the driver options page
    GraphicsOptions Graphics;

    // The trailer; null for a null or foreign device mode, or one whose block size exceeds its private part.
    [[nodiscard]] static const DevModeTrailer* FindTrailer(const DEVMODEW* devMode);
    [[nodiscard]] static DevModeTrailer* FindTrailer(DEVMODEW* devMode);
    [[nodiscard]] static const DevModeTrailer* FindTrailer(ByteSpan privatePart);

    // The block, when the device mode has one that is large enough for all of the family's settings; else null.
    [[nodiscard]] static FamilyDevModeBlock* Find(DEVMODEW* devMode);
    [[nodiscard]] static const FamilyDevModeBlock* Find(const DEVMODEW* devMode);

    // As Find, but also a shorter block, of which nothing behind Flags may be used.
    [[nodiscard]] static FamilyDevModeBlock* FindWithFlags(DEVMODEW* devMode);
    [[nodiscard]] static const FamilyDevModeBlock* FindWithFlags(const DEVMODEW* devMode);

    // The bytes before the trailer of a block of any size; empty when there is no block.
    [[nodiscard]] static std::span<uint8_t> FindData(DEVMODEW* devMode);

    // Whether two blocks, as FindData gives them, print differently. Bytes behind a text's end do not count.
    [[nodiscard]] static bool Differs(ByteSpan first, ByteSpan second);

    // Copies the family data before one trailer over that before the other, when model code and version agree.
    // The trailers are results of FindTrailer; nothing happens when either is null.
    static void MergeFrom(DevModeTrailer* target, const DevModeTrailer* source);

    // The defaults of everything in the head but DataSize and Version.
    void InitCommon(const PrinterModel& model);

    // Terminates the texts, drops the transforms that the model lacks and clamps the graphics options.
    void Validate(const PrinterModel& model);

    // `index` is 0 to kTextCount - 1. SetText keeps the whole characters of 255 bytes and zeroes the rest.
    [[nodiscard]] std::string_view GetText(int index) const;
    void SetText(std::string_view text, int index);

    // The checksum of the name of the preset that the settings came from. While the last text is longer than
    // 250 characters there is no room for it: it reads as 0 and is not stored.
    [[nodiscard]] uint32_t GetNameChecksum() const;
    void SetNameChecksum(uint32_t checksum);

    [[nodiscard]] bool HasFlag(uint16_t flag) const { return (Flags & flag) != 0; }
    void SetFlag(uint16_t flag, bool set) { Flags = static_cast<uint16_t>(set ? Flags | flag : Flags & ~flag); }

    [[nodiscard]] bool IsDitherMethod5() const { return Graphics.Method == DitherMethod::ModelSpecific; }

    // Limits the value to [minimum, maximum]; true when it changed.
    static bool ClampField(int32_t& value, int32_t minimum, int32_t maximum);

private:
    [[nodiscard]] static FamilyDevModeBlock* FindHolding(DEVMODEW* devMode, size_t dataSize);
};
static_assert(offsetof(FamilyDevModeBlock, DataSize) == 1024);
static_assert(offsetof(FamilyDevModeBlock, Graphics) == 1036);
static_assert(sizeof(FamilyDevModeBlock) == 1060);

#pragma pack(pop)

// Defined by the printer family: the size of its whole block, trailer included.
[[nodiscard]] uint16_t GetFamilyDevModeSize();

// Defined by the printer family: fills a whole block, all but the trailer. Nothing for a null block.
void SetFamilyDevModeDefaults(FamilyDevModeBlock* block, const PrinterModel& model);
