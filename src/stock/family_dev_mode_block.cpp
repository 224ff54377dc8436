// Locating, initialising, comparing and merging the family block.
#include "stock/family_dev_mode_block.h"

#include "foundation/arithmetic.h"
#include "model/printer_model.h"
#include "model/record_text.h"
#include "stock/dev_mode_parts.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int32_t kDefaultLengthOption = 6350;

// Older device modes leave the texts out of the trailer's block size.
constexpr size_t kTextsSize = sizeof(FamilyDevModeBlock::Texts);

// Blocks are told apart by what precedes the flags: the texts, the data size and the version.
constexpr size_t kVersionOffset = offsetof(FamilyDevModeBlock, Version);
// The texts take 1024 bytes and the data size two, so the version lies at 1026 and ends at 1028.
constexpr size_t kVersionEnd = kVersionOffset + sizeof(FamilyDevModeBlock::Version);

constexpr int kChecksumText = FamilyDevModeBlock::kTextCount - 1;
constexpr size_t kChecksumPosition = FamilyDevModeBlock::kTextSize - sizeof(uint32_t);
// A text of 250 characters has its terminator at byte 250, clear of the checksum in bytes 252 to
// 255.
constexpr size_t kLongestTextBesideChecksum = 250;

// The bytes of a block of that size which precede its trailer.
std::span<uint8_t> DataBefore(const DevModeTrailer& trailer, size_t blockSize)
{
    // A block size smaller than the trailer gives an empty span instead of wrapping round to a
    // huge size. The bytes are counted backwards from the trailer, so the caller must know that
    // they exist.
    const size_t size = blockSize - std::min(blockSize, sizeof trailer);
    return {reinterpret_cast<uint8_t*>(const_cast<DevModeTrailer*>(&trailer)) - size, size};
}

// Only the fields that `data` covers may be used.
FamilyDevModeBlock& HeadOf(std::span<uint8_t> data)
{
    return *reinterpret_cast<FamilyDevModeBlock*>(data.data());
}

const FamilyDevModeBlock& HeadOf(ByteSpan data)
{
    return *reinterpret_cast<const FamilyDevModeBlock*>(data.data());
}

// How many bytes both blocks claim to hold and really have.
size_t CommonDataSize(ByteSpan first, ByteSpan second)
{
    return std::min<size_t>({HeadOf(first).DataSize, HeadOf(second).DataSize, first.size(), second.size()});
}

}  // namespace

DevModeTrailer DevModeTrailer::Of(const PrinterModel& model)
{
    DevModeTrailer trailer{kSignature, {}, GetFamilyDevModeSize()};
    // At most three characters are copied, without a terminator. A shorter code keeps zeros behind
    // it, so IsForModel can compare whole arrays.
    std::string_view(model.GetModelCode()).copy(trailer.ModelCode.data(), trailer.ModelCode.size());
    return trailer;
}

bool DevModeTrailer::IsForModel(const PrinterModel& model) const
{
    return ModelCode == Of(model).ModelCode;
}

const DevModeTrailer* FamilyDevModeBlock::FindTrailer(ByteSpan privatePart)
{
    // Equality is refused as well: a trailer with nothing before it has no block.
    if (privatePart.size() <= sizeof(DevModeTrailer))
        return nullptr;
    const auto* trailer = reinterpret_cast<const DevModeTrailer*>(privatePart.last(sizeof(DevModeTrailer)).data());
    const bool isOurs = trailer->Signature == DevModeTrailer::kSignature && trailer->BlockSize <= privatePart.size();
    return isOurs ? trailer : nullptr;
}

const DevModeTrailer* FamilyDevModeBlock::FindTrailer(const DEVMODEW* devMode)
{
    if (!devMode || devMode->dmSpecVersion == 0 || devMode->dmDriverVersion == 0 || devMode->dmSize == 0)
        return nullptr;
    return FindTrailer(GetPrivatePart(*devMode));
}

DevModeTrailer* FamilyDevModeBlock::FindTrailer(DEVMODEW* devMode)
{
    return const_cast<DevModeTrailer*>(FindTrailer(static_cast<const DEVMODEW*>(devMode)));
}

std::span<uint8_t> FamilyDevModeBlock::FindData(DEVMODEW* devMode)
{
    const DevModeTrailer* trailer = FindTrailer(devMode);
    if (!trailer)
        return {};
    // A size below 1024 cannot include the texts, so they are added: 44 becomes 1068, which leaves
    // 1060 bytes before the trailer. FindTrailer only checked the stored size, hence the second
    // check against dmDriverExtra.
    const size_t blockSize = trailer->BlockSize < kTextsSize ? trailer->BlockSize + kTextsSize : trailer->BlockSize;
    return blockSize <= devMode->dmDriverExtra ? DataBefore(*trailer, blockSize) : std::span<uint8_t>();
}

FamilyDevModeBlock* FamilyDevModeBlock::Find(DEVMODEW* devMode)
{
    return FindHolding(devMode, GetFamilyDevModeSize() - sizeof(DevModeTrailer));
}

const FamilyDevModeBlock* FamilyDevModeBlock::Find(const DEVMODEW* devMode)
{
    return Find(const_cast<DEVMODEW*>(devMode));
}

FamilyDevModeBlock* FamilyDevModeBlock::FindWithFlags(DEVMODEW* devMode)
{
    // The data has to reach to the end of Flags, 1030 bytes, whatever the size of the family's
    // whole block.
    return FindHolding(devMode, offsetof(FamilyDevModeBlock, Flags) + sizeof Flags);
}

const FamilyDevModeBlock* FamilyDevModeBlock::FindWithFlags(const DEVMODEW* devMode)
{
    return FindWithFlags(const_cast<DEVMODEW*>(devMode));
}

FamilyDevModeBlock* FamilyDevModeBlock::FindHolding(DEVMODEW* devMode, size_t dataSize)
{
    const std::span<uint8_t> data = FindData(devMode);
    return data.size() >= dataSize ? &HeadOf(data) : nullptr;
}

bool FamilyDevModeBlock::Differs(ByteSpan first, ByteSpan second)
{
    if (first.size() < kVersionEnd || second.size() < kVersionEnd || HeadOf(first).DataSize != HeadOf(second).DataSize)
        return true;
    for (int index = 0; index < kTextCount; ++index) {
        // The texts are compared only up to their terminators, so a name checksum stored behind
        // the last text makes no difference.
        if (HeadOf(first).GetText(index) != HeadOf(second).GetText(index))
            return true;
    }
    // The maximum keeps the subtraction from wrapping when a block claims fewer than 1026 bytes;
    // nothing is then compared. DataSize itself was compared above.
    const size_t size = std::max(CommonDataSize(first, second), kVersionOffset) - kVersionOffset;
    return !std::ranges::equal(first.subspan(kVersionOffset, size), second.subspan(kVersionOffset, size));
}

void FamilyDevModeBlock::MergeFrom(DevModeTrailer* target, const DevModeTrailer* source)
{
    if (!target || !source || target->ModelCode != source->ModelCode)
        return;
    const std::span<uint8_t> to = DataBefore(*target, target->BlockSize);
    const ByteSpan from = DataBefore(*source, source->BlockSize);
    if (to.size() < kVersionEnd || from.size() < kVersionEnd || HeadOf(to).Version != HeadOf(from).Version)
        return;

    // The copy runs over DataSize, but the target's value describes its own length and has to
    // survive. When the source holds less data, the target's settings beyond it stay as they were.
    const uint16_t ownDataSize = HeadOf(to).DataSize;
    std::memmove(to.data(), from.data(), CommonDataSize(to, from));
    HeadOf(to).DataSize = ownDataSize;
}

void FamilyDevModeBlock::InitCommon(const PrinterModel& model)
{
    Texts = {};
    // This reads the old flags, so they must hold a meaningful value before the call; only the
    // 0x40 bit survives.
    Flags &= kKeptByDefaults;
    Reserved = 0;
    LengthOption = kDefaultLengthOption;
    Graphics.SetDefaults();
    // The pattern depends on the printer's resolution, so it is set after the general defaults.
    Graphics.Halftone = GraphicsOptions::GetDefaultHalftonePattern(model.GetResolutionX());
}

void FamilyDevModeBlock::Validate(const PrinterModel& model)
{
    for (int index = 0; index < kTextCount; ++index) {
        // A length equal to the whole field means that no terminator was found; the last character
        // gives way to one.
        if (GetText(index).size() == kTextSize)
            Texts[index].back() = '\0';
    }
    if (!model.HasMirrorSupport())
        SetFlag(kMirrorImage, false);
    if (!model.HasInverseSupport())
        SetFlag(kNegativeImage, false);
    Graphics.Clamp();
}

std::string_view FamilyDevModeBlock::GetText(int index) const
{
    const auto& field = Texts.at(index);
    // The search ends at the field's end when there is no terminator. The view points into the
    // block and changes with it.
    return {field.begin(), std::ranges::find(field, '\0')};
}

void FamilyDevModeBlock::SetText(std::string_view text, int index)
{
    // Building the field aside lets `text` be a view into the very text being replaced. Replacing
    // the last text also overwrites the checksum bytes, so SetNameChecksum has to come after it.
    std::array<char, kTextSize> field{};
    CopyRecordText(field, text);
    Texts.at(index) = field;
}

uint32_t FamilyDevModeBlock::GetNameChecksum() const
{
    uint32_t checksum = 0;
    if (GetText(kChecksumText).size() <= kLongestTextBesideChecksum)
        std::memcpy(&checksum, &Texts[kChecksumText][kChecksumPosition], sizeof checksum);
    return checksum;
}

void FamilyDevModeBlock::SetNameChecksum(uint32_t checksum)
{
    if (GetText(kChecksumText).size() <= kLongestTextBesideChecksum)
        std::memcpy(&Texts[kChecksumText][kChecksumPosition], &checksum, sizeof checksum);
}

bool FamilyDevModeBlock::ClampField(int32_t& value, int32_t minimum, int32_t maximum)
{
    const int32_t limited = Clamp(value, minimum, maximum);
    // The exchange stores the limited value and returns the old one: 12 limited to [0, 10] becomes
    // 10 and gives true.
    return std::exchange(value, limited) != limited;
}
