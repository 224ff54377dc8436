// The encoding of a Code 128 font. Old fonts keep a small code and a flag in the start and stop characters; newer ones
// have a word of their own, and the real start character.
#include "fonts/datafonts/barcode_font.h"

#include <iterator>

namespace {

using enum Code128Mode;

constexpr uint32_t kModeBits = 0x000F;
constexpr uint32_t kFlagBit = 0x0100;

constexpr uint16_t kStartA = 231;
constexpr uint16_t kStartB = 232;
constexpr uint16_t kStartC = 233;

constexpr Code128Mode kModeOfOldCode[] = {Auto, FixedA, FixedB, FixedC, AutoA, Manual};

}  // namespace

Code128Mode DataFont_BarCode::GetCode128Mode() const
{
    if (HasOldCode128Encoding())
        return kModeOfOldCode[Block.Linear.StartCharacter];
    return static_cast<Code128Mode>(Block.Linear.Code128Encoding & kModeBits);
}

void DataFont_BarCode::SetCode128Mode(Code128Mode mode)
{
    const uint32_t otherBits = Block.Linear.Code128Encoding & ~kModeBits;
    Block.Linear.Code128Encoding = otherBits | (static_cast<uint32_t>(mode) & kModeBits);
    switch (mode) {
    case AutoA:
    case FixedA: Block.Linear.StartCharacter = kStartA; break;
    case Manual:
    case Auto:
    case FixedB: Block.Linear.StartCharacter = kStartB; break;
    case FixedC: Block.Linear.StartCharacter = kStartC; break;
    }
}

bool DataFont_BarCode::GetCode128Flag() const
{
    return Block.Linear.Code128Encoding & kFlagBit;
}

void DataFont_BarCode::SetCode128Flag(bool on)
{
    Block.Linear.StopCharacter = 0;
    Block.Linear.Code128Encoding = (Block.Linear.Code128Encoding & ~kFlagBit) | (on ? kFlagBit : 0);
}

bool DataFont_BarCode::HasOldCode128Encoding() const
{
    return Block.Linear.StartCharacter < std::size(kModeOfOldCode);
}

void DataFont_BarCode::ConvertOldCode128Encoding()
{
    SetCode128Mode(GetCode128Mode());
    SetCode128Flag(GetCode128Flag() || Block.Linear.StopCharacter != 0);
}
