// The RFID tag types that a printer model can encode, and what it offers for each.
// One flat, self-describing block, copied whole into and out of the model-data storage.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// One bit per tag type. RFID fonts store these values.
namespace RfidTagType {
constexpr uint32_t kTagIt = 0x4;
constexpr uint32_t kIso15693Generic = 0x8;
constexpr uint32_t kICode1 = 0x10;
constexpr uint32_t kPicotag = 0x20;
constexpr uint32_t kIso15693MyD = 0x40;
constexpr uint32_t kIso15693TagIt = 0x80;
constexpr uint32_t kIso15693ICode = 0x100;
constexpr uint32_t kTagSys = 0x200;
constexpr uint32_t kIso18000B = 0x400;
constexpr uint32_t kEpcClass0Plus = 0x800;
constexpr uint32_t kEpcClass1 = 0x1000;
constexpr uint32_t kEpcClass0 = 0x2000;
constexpr uint32_t kUcodeEpc119 = 0x10000;
constexpr uint32_t kEpcGen2Class1 = 0x20000;
constexpr uint32_t kEpcGen2Class2 = 0x40000;
constexpr uint32_t kEpcGen2Class3 = 0x80000;
constexpr uint32_t kIso14443AGeneric = 0x100000;
constexpr uint32_t kMifareUltraLight = 0x200000;
constexpr uint32_t kIso18000A = 0x400000;
}  // namespace RfidTagType

// One bit per memory segment of a tag. RFID fonts store these values.
namespace RfidSegment {
constexpr uint16_t kAll = 0x0001;
constexpr uint16_t kHeader = 0x0002;
constexpr uint16_t kData = 0x0004;
constexpr uint16_t kEpc = 0x0100;
constexpr uint16_t kTid = 0x0200;
constexpr uint16_t kUser = 0x0400;
constexpr uint16_t kControl = 0x0800;
constexpr uint16_t kReserved = 0x1000;
}  // namespace RfidSegment

// Bits of RfidTagTypeCaps::flags, which also holds RestrictedMethod bits.
namespace RfidFlags {
constexpr uint32_t kWriteProtect = 0x1;
constexpr uint32_t kStartBlock = 0x2;  // the start block can be chosen
}  // namespace RfidFlags

// Index into RFIDCapabilities::entries: a tag type, or a family of tag types that share an entry.
enum class RfidEntry { TagIt, Iso15693, ICode1, Picotag, TagSys, Iso18000, Epc, UcodeEpc119, EpcGen2, Iso14443A };
constexpr size_t kRfidEntryCount = 10;

struct RfidTagTypeCaps {
    uint16_t present;  // when 0, so is the whole entry
    uint16_t defaultStartBlock;
    uint32_t flags;
    uint32_t tagTypes;
    uint16_t segments;
    uint16_t defaultSegment;
    uint16_t blockMinimum, blockMaximum;
    uint32_t reserved;
};
static_assert(sizeof(RfidTagTypeCaps) == 24);

struct RFIDCapabilities {
    uint16_t size;
    uint16_t entrySize, entryOffset, entryCount;
    uint32_t reserved;
    uint32_t defaultTagType;  // 0 when the model has no tag type
    std::array<RfidTagTypeCaps, kRfidEntryCount> entries;
};
static_assert(sizeof(RFIDCapabilities) == 256);
static_assert(offsetof(RFIDCapabilities, entries) == 16);

// The entry that describes a tag type. A value that is no tag type belongs to the EPC entry.
[[nodiscard]] RfidEntry GetRfidEntry(uint32_t tagType);
[[nodiscard]] const RfidTagTypeCaps& GetRfidTagTypeCaps(const RFIDCapabilities& block, uint32_t tagType);

// All tag types that the model supports; 0 when it has no RFID.
[[nodiscard]] uint32_t GetRfidTagTypeMask(const RFIDCapabilities& block);
