// The settings of an RFID font, and how they are fitted to a printer model.
#include "fonts/datafonts/rfid_font.h"

#include "fonts/datafonts/rfid_variant_list.h"
#include "foundation/arithmetic.h"
#include "foundation/contains.h"
#include "foundation/fixed_text.h"
#include "model/printer_model.h"
#include "model/rfid_capabilities.h"

#include <algorithm>

namespace {

using namespace RfidTagType;

// Holds the settings of an RFID font in one block and keeps them in agreement with the tag type
// and the printer model. The tag type governs the rest: ResetForTagType rewrites the other
// settings from a table of defaults and from the model's start block. Reading a record involves no
// model; FitToModel is the separate step that replaces what the model or the tag type does not
// allow. Variant names come from a list outside the font, looked up by the variant code.
struct TagTypeDefaults {
    uint32_t TagType;
    bool HasVariants;
    uint16_t Segment;
};

constexpr TagTypeDefaults kFallbackTagType = {kEpcClass1, true, RfidSegment::kData};
constexpr TagTypeDefaults kTagTypeDefaults[] = {
    {kTagIt, false, RfidSegment::kData},
    {kIso15693Generic, false, RfidSegment::kData},
    {kICode1, false, RfidSegment::kAll},
    {kPicotag, false, RfidSegment::kAll},
    {kIso15693MyD, false, RfidSegment::kAll},
    {kIso15693TagIt, false, RfidSegment::kData},
    {kIso15693ICode, false, RfidSegment::kData},
    {kTagSys, false, RfidSegment::kData},
    {kIso18000B, true, RfidSegment::kData},
    {kEpcClass0Plus, true, RfidSegment::kData},
    kFallbackTagType,
    {kUcodeEpc119, true, RfidSegment::kHeader},
    {kEpcGen2Class1, true, RfidSegment::kEpc},
    {kEpcGen2Class2, true, RfidSegment::kEpc},
    {kEpcGen2Class3, true, RfidSegment::kEpc},
    {kIso14443AGeneric, false, RfidSegment::kData},
    {kMifareUltraLight, false, RfidSegment::kData},
    {kIso18000A, true, RfidSegment::kData},
};

constexpr uint32_t kKnownVariants[] = {
    0, 257, 258, 259, 260, 261, 320, 513, 514, 515, 516, 517, 518, 519, 520, 576, 769, 771, 772, 773, 776,
};

// Old fonts have these in place of the EPC classes.
constexpr uint32_t kFormerTagTypes[] = {1, 2};

// The tag types whose segment depends on the model, and the segments in the order in which they are tried.
constexpr uint32_t kSegmentedTagTypes[] = {
    kICode1, kIso18000A, kIso18000B, kUcodeEpc119, kEpcGen2Class1, kEpcGen2Class2, kEpcGen2Class3,
};
constexpr uint16_t kPreferredSegments[] = {
    RfidSegment::kData, RfidSegment::kAll, RfidSegment::kHeader, RfidSegment::kEpc, RfidSegment::kUser,
};

constexpr uint16_t kMyDStartBlock = 3;
// The blocks that lie before the data segment.
constexpr int kICode1HeaderBlocks = 5;
constexpr int kIso18000BHeaderBlocks = 18;

const TagTypeDefaults* FindDefaults(uint32_t tagType)
{
    const auto defaults = std::ranges::find(kTagTypeDefaults, tagType, &TagTypeDefaults::TagType);
    return defaults == std::end(kTagTypeDefaults) ? nullptr : defaults;
}

uint32_t TagTypesOf(const PrinterModel& model)
{
    return GetRfidTagTypeMask(model.RfidCapabilities());
}

const RfidTagTypeCaps& TagTypeCapsOf(const PrinterModel& model, uint32_t tagType)
{
    return GetRfidTagTypeCaps(model.RfidCapabilities(), tagType);
}

// A former tag type becomes the EPC class that the model has, if it has one. Any other stays.
uint32_t CurrentTagType(uint32_t tagType, const PrinterModel& model)
{
    // The order matters for a model that has both classes: kEpcClass1 is taken.
    for (const uint32_t successor : {kEpcClass1, kEpcClass0Plus}) {
        if (Contains(kFormerTagTypes, tagType) && (TagTypesOf(model) & successor))
            return successor;
    }
    return tagType;
}

bool IsValidVariant(uint32_t code)
{
    return code == DataFont_RFID::kNoVariant || Contains(kKnownVariants, code);
}

// For a model that names no default segment.
uint16_t ChooseSegment(uint32_t tagType, uint16_t offered)
{
    // What the model offers plays no part for these two types, nor for the types without a choice
    // below, which get the data segment.
    if (tagType == kPicotag || tagType == kIso15693MyD)
        return RfidSegment::kAll;
    if (!Contains(kSegmentedTagTypes, tagType))
        return RfidSegment::kData;
    // The first preferred segment among the offered bits wins, so an offer of just kEpc and kUser
    // gives kEpc. If none of them is offered, the result is 0.
    const auto segment = std::ranges::find_if(kPreferredSegments, [offered](uint16_t bit) { return offered & bit; });
    return segment == std::end(kPreferredSegments) ? 0 : *segment;
}

int BlocksBeforeData(uint32_t tagType)
{
    switch (tagType) {
    case kICode1: return kICode1HeaderBlocks;
    case kIso18000B: return kIso18000BHeaderBlocks;
    default: return 0;
    }
}

}  // namespace

DataFont_RFID::DataFont_RFID() : DataFont(DataFontKind::Rfid)
{
    SetOptionFlag(true);
    m_block.Size = sizeof m_block;
}

std::unique_ptr<DataFont> DataFont_RFID::Clone() const
{
    return std::make_unique<DataFont_RFID>(*this);
}

Bytes DataFont_RFID::GetRecord() const
{
    return MakeRecord(AsBytes(m_block), kRfidRecordSize);
}

bool DataFont_RFID::ReadRecord(ByteSpan record)
{
    if (!TakeRecord(record, AsWritableBytes(m_block)))
        return false;
    // The size word was overwritten with the stored one, which may describe a shorter or longer
    // block than this.
    m_block.Size = sizeof m_block;
    // A stored name may fill all 128 bytes; its last byte then gives way to the nul.
    m_block.VariantName[sizeof m_block.VariantName - 1] = '\0';
    return true;
}

bool DataFont_RFID::IsSupportedByModel(const PrinterModel& model) const
{
    // Tests the type that FitToModel would put in the block, so a font with a former tag type
    // passes if the model has one of the EPC classes.
    return CurrentTagType(m_block.TagType, model) & TagTypesOf(model);
}

void DataFont_RFID::FitToModel(const PrinterModel& model)
{
    // A record that was read brings its own flags, so what the constructor set may be gone.
    SetOptionFlag(true);
    // An old font has just its type replaced here; its other settings survive as far as the checks
    // below allow.
    m_block.TagType = CurrentTagType(m_block.TagType, model);
    if (!IsSupportedByModel(model))
        ResetForTagType(model.RfidCapabilities().defaultTagType, model);
    // An unknown variant code costs the font its other settings too, the variant name included.
    // SetTagType would not do here, as it ignores a type that stays the same.
    if (HasVariants() && !IsValidVariant(m_block.VariantCode))
        ResetForTagType(m_block.TagType, model);
    FitStartBlock(model);
    FitSegment(model);
}

void DataFont_RFID::SetTagType(uint32_t tagType, const PrinterModel& model)
{
    // Choosing the present type again must not wipe the variant, the start block and the other
    // settings.
    if (tagType != m_block.TagType)
        ResetForTagType(tagType, model);
}

void DataFont_RFID::ResetStartBlock(const PrinterModel& model)
{
    const uint32_t tagType = m_block.TagType;
    // For kIso15693MyD the model's default is not consulted; the start block is 3 on every
    // printer.
    m_block.StartBlock = tagType == kIso15693MyD ? kMyDStartBlock : TagTypeCapsOf(model, tagType).defaultStartBlock;
}

uint16_t DataFont_RFID::GetBlockMinimum(const PrinterModel& model) const
{
    return TagTypeCapsOf(model, m_block.TagType).blockMinimum;
}

uint16_t DataFont_RFID::GetBlockMaximum(const PrinterModel& model) const
{
    // Blocks of the data segment are counted from its own start. For kIso18000B, a model maximum
    // of 27 becomes 27 - 18 = 9 in that segment and stays 27 in the others. A maximum of 10 would
    // give -8, which is raised to 0 before the cast could turn it into a large number.
    const int skipped = m_block.Segment == RfidSegment::kData ? BlocksBeforeData(m_block.TagType) : 0;
    return static_cast<uint16_t>(std::max(TagTypeCapsOf(model, m_block.TagType).blockMaximum - skipped, 0));
}

void DataFont_RFID::FitSegment(const PrinterModel& model)
{
    const uint16_t offered = model.GetRfidTagTypeSegments(m_block.TagType);
    if (m_block.Segment & offered)
        return;
    // Reached only when the model does not offer the present segment. A default of 0 means that
    // the model names none, and the choice then falls to ChooseSegment.
    const uint16_t defaultSegment = model.GetRfidTagTypeDefaultSegment(m_block.TagType);
    m_block.Segment = defaultSegment != 0 ? defaultSegment : ChooseSegment(m_block.TagType, offered);
}

bool DataFont_RFID::HasVariants() const
{
    // A type that is not in the table has no variants, although the fallback entry used by
    // ResetForTagType does.
    const TagTypeDefaults* defaults = FindDefaults(m_block.TagType);
    return defaults && defaults->HasVariants;
}

void DataFont_RFID::SetVariantCode(uint32_t code)
{
    if (code == m_block.VariantCode)
        return;
    m_block.VariantCode = code;
    // A code that is not known is stored as well, but leaves the mode as it was. The variant name
    // is not touched in any case.
    if (code == kNoVariant)
        m_block.Mode = kModeWithoutVariant;
    else if (Contains(kKnownVariants, code))
        m_block.Mode = kModeWithVariant;
}

OString DataFont_RFID::GetVariantName() const
{
    return TextOfField(m_block.VariantName);
}

void DataFont_RFID::SetVariantName(const OString& name)
{
    SetFieldText(m_block.VariantName, name);
}

// True means that the list has no name for the code, and the font keeps the one it has. False
// means that the name now agrees with the list.
bool DataFont_RFID::LookUpVariantName(ByteSpan variantList)
{
    const std::vector<RfidVariant> variants = ParseRfidVariantList(variantList);
    // Searched from the end, so the last of several entries with the same code counts. If that one
    // has no name, earlier ones are not tried.
    const auto lastMatch = std::ranges::find(variants.rbegin(), variants.rend(), GetVariantCode(), &RfidVariant::Code);
    if (lastMatch == variants.rend() || !lastMatch->Name)
        return true;
    if (*lastMatch->Name != GetVariantName())
        SetVariantName(*lastMatch->Name);
    return false;
}

void DataFont_RFID::ResetForTagType(uint32_t tagType, const PrinterModel& model)
{
    const TagTypeDefaults* known = FindDefaults(tagType);
    // An unlisted type is not kept: the font becomes one of type kEpcClass1.
    const TagTypeDefaults& defaults = known ? *known : kFallbackTagType;
    m_block.TagType = defaults.TagType;
    m_block.Mode = defaults.HasVariants ? kModeWithoutVariant : kModeBlockTag;
    m_block.Segment = defaults.Segment;
    m_block.VariantCode = kNoVariant;
    ClearVariantName();
    SetWriteProtected(false);
    // Must follow the assignment of the tag type, which it reads from the block.
    ResetStartBlock(model);
}

void DataFont_RFID::FitStartBlock(const PrinterModel& model)
{
    // Without the model's flag for this type, the default replaces any start block. Otherwise the
    // value is brought into range: with limits of 1 and 9, 12 becomes 9. A maximum of 0 gives no
    // range, and the start block stays.
    if (!model.GetRfidTagTypeStartBlockFlag(m_block.TagType))
        ResetStartBlock(model);
    else if (const uint16_t maximum = GetBlockMaximum(model))
        m_block.StartBlock = Clamp(m_block.StartBlock, GetBlockMinimum(model), maximum);
}
