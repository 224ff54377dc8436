// Builds a model's RFIDCapabilities from its RFID table, and finds their entries by tag type.
#include "model/rfid_capabilities.h"

#include "model/capability_table.h"
#include "model/printer_model_data.h"
#include "model/restricted_methods.h"

#include <span>

namespace {

using namespace RfidTagType;
using namespace RfidSegment;

constexpr WordBits kSegmentWords[] = {
    {"All", kAll}, {"Header", kHeader}, {"Data", kData},       {"EPC", kEpc},
    {"TID", kTid}, {"User", kUser},     {"Control", kControl}, {"Reserved", kReserved},
};

// One word of a tag family's ".Types" list.
struct SubType {
    const char* Word;
    uint32_t TagType;
    uint16_t Segments;  // the entry's, when it has none yet
};

// Adds the sub-types that a list names to the entry, and returns the first of them, or 0.
uint32_t AddSubTypes(RfidTagTypeCaps& entry, const OStringArray& words, std::span<const SubType> subTypes,
                     WordMatch match)
{
    uint32_t first = 0;
    for (const OString& word : words) {
        for (const SubType& subType : subTypes) {
            if (!WordsMatch(word, subType.Word, match))
                continue;
            entry.tagTypes |= subType.TagType;
            if (entry.segments == 0)
                entry.segments = subType.Segments;
            if (first == 0)
                first = subType.TagType;
        }
    }
    return first;
}

// Existing model data relies on letter case mattering in the two EPC lists, and in those only.
uint32_t ReadEpcTagTypes(const PrinterModelData& data, RfidTagTypeCaps& entry)
{
    static constexpr SubType kTypes[] = {{"Class1", kEpcClass1}, {"Class0+", kEpcClass0Plus}, {"Class0", kEpcClass0}};
    return AddSubTypes(entry, data.GetList("EPC.Types"), kTypes, WordMatch::Exact);
}

uint32_t ReadEpcGen2TagTypes(const PrinterModelData& data, RfidTagTypeCaps& entry)
{
    static constexpr SubType kTypes[] = {
        {"Class1", kEpcGen2Class1},
        {"Class2", kEpcGen2Class2},
        {"Class3", kEpcGen2Class3},
    };
    return AddSubTypes(entry, data.GetList("EPCGen2.Types"), kTypes, WordMatch::Exact);
}

uint32_t ReadIso15693TagTypes(const PrinterModelData& data, RfidTagTypeCaps& entry)
{
    static constexpr SubType kTypes[] = {
        {"Generic", kIso15693Generic, kData},
        {"Tag-It", kIso15693TagIt, kData},
        {"I-Code", kIso15693ICode, kData},
        {"My-d", kIso15693MyD, kAll},
    };
    return AddSubTypes(entry, data.GetList("ISO15693.Types"), kTypes, WordMatch::IgnoreCase);
}

uint32_t ReadIso18000TagTypes(const PrinterModelData& data, RfidTagTypeCaps& entry)
{
    static constexpr SubType kTypes[] = {{"6A", kIso18000A, kData}, {"6B", kIso18000B, kData}};
    return AddSubTypes(entry, data.GetList("ISO18000.Types"), kTypes, WordMatch::IgnoreCase);
}

uint32_t ReadIso14443ATagTypes(const PrinterModelData& data, RfidTagTypeCaps& entry)
{
    static constexpr SubType kTypes[] = {
        {"Generic", kIso14443AGeneric, kData},
        {"MifareUltraLight", kMifareUltraLight, kData},
    };
    return AddSubTypes(entry, data.GetList("ISO14443A.Types"), kTypes, WordMatch::IgnoreCase);
}

// How one entry is read: it is either a single tag type or a family with a reader for its sub-types.
struct TagKind {
    const char* Name;
    RfidEntry Entry;
    uint32_t TagType;
    uint32_t (*ReadFamily)(const PrinterModelData&, RfidTagTypeCaps&);
    // What the entry gets where the model data says nothing
    uint16_t StartBlock;
    uint16_t BlockMaximum;
    uint16_t Segments;
};

// In order of precedence: the first tag type that the model supports is its default.
constexpr TagKind kTagKinds[] = {
    {.Name = "ISO18000", .Entry = RfidEntry::Iso18000, .ReadFamily = ReadIso18000TagTypes, .BlockMaximum = 223},
    {.Name = "EPC", .Entry = RfidEntry::Epc, .ReadFamily = ReadEpcTagTypes, .BlockMaximum = 23, .Segments = kData},
    {.Name = "EPCGen2",
     .Entry = RfidEntry::EpcGen2,
     .ReadFamily = ReadEpcGen2TagTypes,
     .BlockMaximum = 23,
     .Segments = kEpc},
    {.Name = "UCODE_EPC119",
     .Entry = RfidEntry::UcodeEpc119,
     .TagType = kUcodeEpc119,
     .BlockMaximum = 31,
     .Segments = kHeader},
    {.Name = "ISO15693", .Entry = RfidEntry::Iso15693, .ReadFamily = ReadIso15693TagTypes},
    {.Name = "ICode1",
     .Entry = RfidEntry::ICode1,
     .TagType = kICode1,
     .StartBlock = 5,
     .BlockMaximum = 15,
     .Segments = kAll},
    {.Name = "Picotag", .Entry = RfidEntry::Picotag, .TagType = kPicotag, .StartBlock = 3, .Segments = kAll},
    {.Name = "TagIt", .Entry = RfidEntry::TagIt, .TagType = kTagIt, .BlockMaximum = 7, .Segments = kData},
    {.Name = "TagSys", .Entry = RfidEntry::TagSys, .TagType = kTagSys, .Segments = kData},
    {.Name = "ISO14443A", .Entry = RfidEntry::Iso14443A, .ReadFamily = ReadIso14443ATagTypes},
};

// The keys that every kind of tag has.
RfidTagTypeCaps ReadRfidTagTypeCaps(const PrinterModelData& data, const TagKind& kind)
{
    const OString name = kind.Name;
    const bool hasStartBlock = data.GetBool(name + ".StartBlock");

    RfidTagTypeCaps entry{.present = 1, .tagTypes = kind.TagType};
    entry.segments = data.GetListBits(name + ".Segments", kSegmentWords);
    entry.defaultSegment = BitsOfWord(data.GetValue(name + ".Segments.Default"), kSegmentWords, WordMatch::IgnoreCase);
    entry.defaultStartBlock = hasStartBlock ? data.GetInt(name + ".StartBlock.Default") : kind.StartBlock;
    entry.blockMinimum = static_cast<uint16_t>(data.GetInt(name + ".Block.Minimum"));
    entry.blockMaximum = static_cast<uint16_t>(data.GetInt(name + ".Block.Maximum"));
    entry.flags = BitsIf(hasStartBlock, RfidFlags::kStartBlock) |
                  BitsIf(data.GetBool(name + ".WriteProtect"), RfidFlags::kWriteProtect) |
                  data.GetListBits(name + ".RestrictedMethods", kRestrictedMethodWords);
    return entry;
}

void AddTagKind(RFIDCapabilities& block, const PrinterModelData& data, const TagKind& kind)
{
    RfidTagTypeCaps entry = ReadRfidTagTypeCaps(data, kind);
    const uint32_t firstTagType = kind.ReadFamily ? kind.ReadFamily(data, entry) : kind.TagType;
    if (entry.blockMaximum == 0)
        entry.blockMaximum = kind.BlockMaximum;
    if (entry.segments == 0)
        entry.segments = kind.Segments;

    block.entries[static_cast<size_t>(kind.Entry)] = entry;
    if (block.defaultTagType == 0)
        block.defaultTagType = firstTagType;
}

}  // namespace

RFIDCapabilities PrinterModelData::BuildRfidCapabilities()
{
    RFIDCapabilities block{
        .size = sizeof(RFIDCapabilities),
        .entrySize = sizeof(RfidTagTypeCaps),
        .entryOffset = offsetof(RFIDCapabilities, entries),
        .entryCount = kRfidEntryCount,
    };
    SelectGroup(ModelDataGroup::Rfid);
    for (const TagKind& kind : kTagKinds) {
        if (GetBool(kind.Name))
            AddTagKind(block, *this, kind);
    }
    return block;
}

RfidEntry GetRfidEntry(uint32_t tagType)
{
    switch (tagType) {
    case kTagIt: return RfidEntry::TagIt;
    case kIso15693Generic:
    case kIso15693MyD:
    case kIso15693TagIt:
    case kIso15693ICode: return RfidEntry::Iso15693;
    case kICode1: return RfidEntry::ICode1;
    case kPicotag: return RfidEntry::Picotag;
    case kTagSys: return RfidEntry::TagSys;
    case kIso18000A:
    case kIso18000B: return RfidEntry::Iso18000;
    case kUcodeEpc119: return RfidEntry::UcodeEpc119;
    case kEpcGen2Class1:
    case kEpcGen2Class2:
    case kEpcGen2Class3: return RfidEntry::EpcGen2;
    case kIso14443AGeneric:
    case kMifareUltraLight: return RfidEntry::Iso14443A;
    default: return RfidEntry::Epc;
    }
}

const RfidTagTypeCaps& GetRfidTagTypeCaps(const RFIDCapabilities& block, uint32_t tagType)
{
    return CapabilityTable::RecordAt(block, static_cast<int>(GetRfidEntry(tagType)));
}

uint32_t GetRfidTagTypeMask(const RFIDCapabilities& block)
{
    uint32_t mask = 0;
    for (const RfidTagTypeCaps& entry : block.entries)
        mask |= BitsIf(entry.present, entry.tagTypes);
    return mask;
}
