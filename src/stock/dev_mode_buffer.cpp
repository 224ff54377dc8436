// Owning, copying and comparing device modes, and access to their single settings.
#include "stock/dev_mode_buffer.h"

#include "foundation/crc32.h"
#include "foundation/fixed_text.h"
#include "stock/dev_mode_parts.h"
#include "stock/halftone_setup.h"
#include "stock/stock.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <utility>

namespace {

// Tenths of a millimetre by which the paper of two device modes may differ through rounding.
constexpr int kPaperTolerance = 2;

// A missing device mode reads as one that is all zeros.
DEVMODEW FieldsOf(const DEVMODEW* devMode)
{
    // With dmFields zero as well, a getter that tests a flag falls through to its default and
    // needs no null check of its own.
    return devMode ? ReadPublicPart(*devMode) : DEVMODEW{};
}

// Applies `change` to the public part and adds `flags` to its dmFields.
void Edit(DEVMODEW* devMode, DWORD flags, const auto& change)
{
    if (!devMode)
        return;
    // The copy is full size, so `change` may set a field that the record is too short to hold;
    // WritePublicPart drops it again.
    DEVMODEW fields = ReadPublicPart(*devMode);
    change(fields);
    // Flags are added and never cleared here. Setters that pass 0 leave dmFields as they found it.
    fields.dmFields |= flags;
    WritePublicPart(*devMode, fields);
}

// A device mode without a family block reads as having the flag off.
bool HasFamilyFlag(const DEVMODEW* devMode, uint16_t flag)
{
    const FamilyDevModeBlock* block = FamilyDevModeBlock::FindWithFlags(devMode);
    return block && block->HasFlag(flag);
}

// Without a family block the setting is dropped silently, so a getter called afterwards still says
// false.
void SetFamilyFlag(DEVMODEW* devMode, uint16_t flag, bool set)
{
    if (FamilyDevModeBlock* block = FamilyDevModeBlock::FindWithFlags(devMode))
        block->SetFlag(flag, set);
}

// Compares values whether or not dmFields flags them. Widths of 2100 and 2102 count as alike, 2100
// and 2103 do not. The paper code is left out, so two codes for paper of the same size match.
bool PrintsAlike(const DEVMODEW& a, const DEVMODEW& b)
{
    const auto exactFields = [](const DEVMODEW& fields) {
        return std::tuple(fields.dmOrientation, fields.dmDefaultSource, fields.dmPrintQuality, fields.dmColor,
                          fields.dmDuplex, fields.dmYResolution, fields.dmCollate, fields.dmICMMethod,
                          fields.dmICMIntent, fields.dmMediaType);
    };
    return exactFields(a) == exactFields(b) && std::abs(a.dmPaperLength - b.dmPaperLength) <= kPaperTolerance &&
           std::abs(a.dmPaperWidth - b.dmPaperWidth) <= kPaperTolerance;
}

// Adding half a unit first rounds to the nearest: with units of 100 micrometres, 279360 becomes
// 2794, where plain division gives 2793.
short RoundToPaperUnits(int64_t micrometers)
{
    return static_cast<short>((micrometers + kMicrometersPerPaperUnit / 2) / kMicrometersPerPaperUnit);
}

}  // namespace

// Replacing the whole handle also releases owned bytes, which Get() would otherwise go on
// preferring to the new pointer.
void DevModeBuffer::Attach(DEVMODEW* devMode)
{
    *this = DevModeBuffer(devMode);
}

void DevModeBuffer::Assign(const DEVMODEW* devMode)
{
    // The copy is finished before m_owned is replaced, so the source may lie inside this buffer's
    // own bytes.
    Bytes copy;
    if (devMode) {
        // Padding a short record leaves its size fields alone, so GetBytes() still reports the
        // length that the source claimed.
        copy = ToBytes(GetDevModeBytes(*devMode));
        // However little the record claims to hold, its size fields must stay readable.
        copy.resize(std::max(copy.size(), sizeof(DEVMODEW)));
    }
    m_owned = std::move(copy);
    m_attached = nullptr;
}

void DevModeBuffer::AllocateEmpty()
{
    // Freeing first makes resize() fill the whole buffer with zeros instead of keeping old
    // settings. Until something writes the size fields, GetBytes() is empty although Get() is not
    // null.
    Free();
    m_owned.resize(GetFullSize());
}

void DevModeBuffer::CreateDefault(const PrinterModel& model)
{
    AllocateEmpty();
    SetDefaults(model);
}

void DevModeBuffer::Free()
{
    Attach(nullptr);
}

DEVMODEW* DevModeBuffer::Get() const
{
    // Owned bytes win. The pointer to them lasts until the handle is assigned, freed or attached
    // anew.
    return m_owned.empty() ? m_attached : reinterpret_cast<DEVMODEW*>(m_owned.data());
}

ByteSpan DevModeBuffer::GetBytes() const
{
    return Get() ? GetDevModeBytes(*Get()) : ByteSpan();
}

int DevModeBuffer::GetFullSize()
{
    return sizeof(DEVMODEW) + sizeof(HalftoneBlock) + GetFamilyDevModeSize();
}

void DevModeBuffer::CopyTo(void* out) const
{
    std::ranges::copy(GetBytes(), static_cast<uint8_t*>(out));
}

DevModeBuffer& DevModeBuffer::CopySettingsFrom(const DevModeBuffer& other)
{
    DEVMODEW* target = Get();
    const DEVMODEW* source = other.Get();
    if (!target || !source)
        return *this;

    // The name, versions and size fields lie ahead of dmFields. Copying the sizes would change
    // where the target's private part is found.
    constexpr size_t kSettingsStart = offsetof(DEVMODEW, dmFields);
    // With sizes of 220 and 156 and dmFields at offset 72, 84 bytes are copied and the target's
    // later fields stay. The test keeps the subtraction from wrapping when a record ends before
    // dmFields. Both handles may refer to the same record, hence memmove.
    if (const size_t end = std::min(target->dmSize, source->dmSize); end > kSettingsStart)
        std::memmove(reinterpret_cast<uint8_t*>(target) + kSettingsStart, &other.GetBytes()[kSettingsStart],
                     end - kSettingsStart);
    FamilyDevModeBlock::MergeFrom(FamilyDevModeBlock::FindTrailer(target), FamilyDevModeBlock::FindTrailer(source));
    HalftoneSetup::Copy(*target, *source);
    return *this;
}

// An empty handle equals nothing, not even another empty one.
bool DevModeBuffer::IsSameSettings(const DevModeBuffer& other) const
{
    return Get() && other.Get() &&
           !FamilyDevModeBlock::Differs(FamilyDevModeBlock::FindData(Get()),
                                        FamilyDevModeBlock::FindData(other.Get())) &&
           PrintsAlike(FieldsOf(Get()), FieldsOf(other.Get())) && HalftoneSetup::Equals(*Get(), *other.Get());
}

// Landscape comes from the public part and counts only with DM_ORIENTATION; the half turn comes
// from the family block, whatever dmFields says.
Orientation DevModeBuffer::GetOrientation() const
{
    const DEVMODEW fields = FieldsOf(Get());
    const bool landscape = (fields.dmFields & DM_ORIENTATION) && fields.dmOrientation == DMORIENT_LANDSCAPE;
    if (HasFamilyFlag(Get(), FamilyDevModeBlock::kRotated180))
        return landscape ? Orientation::Landscape180 : Orientation::Portrait180;
    return landscape ? Orientation::Landscape : Orientation::Portrait;
}

void DevModeBuffer::SetOrientation(Orientation orientation)
{
    const bool landscape = orientation == Orientation::Landscape || orientation == Orientation::Landscape180;
    Edit(Get(), DM_ORIENTATION,
         [&](DEVMODEW& fields) { fields.dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT; });
    // Relies on the order of the enum, in which both turned orientations come last. Without a
    // family block, Landscape180 is stored as plain landscape.
    SetFamilyFlag(Get(), FamilyDevModeBlock::kRotated180, orientation >= Orientation::Portrait180);
}

bool DevModeBuffer::GetMirrorImage() const
{
    return HasFamilyFlag(Get(), FamilyDevModeBlock::kMirrorImage);
}

void DevModeBuffer::SetMirrorImage(bool mirror)
{
    SetFamilyFlag(Get(), FamilyDevModeBlock::kMirrorImage, mirror);
}

bool DevModeBuffer::GetNegativeImage() const
{
    return HasFamilyFlag(Get(), FamilyDevModeBlock::kNegativeImage);
}

void DevModeBuffer::SetNegativeImage(bool negative)
{
    SetFamilyFlag(Get(), FamilyDevModeBlock::kNegativeImage, negative);
}

uint16_t DevModeBuffer::GetCopies() const
{
    const DEVMODEW fields = FieldsOf(Get());
    return fields.dmFields & DM_COPIES ? fields.dmCopies : 1;
}

void DevModeBuffer::SetCopies(uint16_t copies)
{
    Edit(Get(), DM_COPIES, [&](DEVMODEW& fields) { fields.dmCopies = static_cast<short>(copies); });
}

int DevModeBuffer::GetPaperWidth() const
{
    const DEVMODEW fields = FieldsOf(Get());
    return fields.dmFields & DM_PAPERWIDTH ? fields.dmPaperWidth : 0;
}

int DevModeBuffer::GetPaperLength() const
{
    const DEVMODEW fields = FieldsOf(Get());
    return fields.dmFields & DM_PAPERLENGTH ? fields.dmPaperLength : 0;
}

int DevModeBuffer::GetColor() const
{
    // Zero is not a valid dmColor, so the all-zero record of an empty handle cannot supply the
    // default here. The ICM getters test for the same reason.
    return Get() ? FieldsOf(Get()).dmColor : DMCOLOR_MONOCHROME;
}

void DevModeBuffer::SetColor(int color)
{
    Edit(Get(), DM_COLOR, [&](DEVMODEW& fields) { fields.dmColor = static_cast<short>(color); });
}

uint32_t DevModeBuffer::GetICMMethod() const
{
    return Get() ? FieldsOf(Get()).dmICMMethod : DMICMMETHOD_SYSTEM;
}

void DevModeBuffer::SetICMMethod(uint32_t method)
{
    Edit(Get(), 0, [&](DEVMODEW& fields) { fields.dmICMMethod = method; });
}

uint32_t DevModeBuffer::GetICMIntent() const
{
    return Get() ? FieldsOf(Get()).dmICMIntent : DMICM_SATURATE;
}

void DevModeBuffer::SetICMIntent(uint32_t intent)
{
    Edit(Get(), 0, [&](DEVMODEW& fields) { fields.dmICMIntent = intent; });
}

uint32_t DevModeBuffer::GetResolution() const
{
    const DEVMODEW fields = FieldsOf(Get());
    // 600 by 1200 gives 0x04B00258. MAKELONG cuts each half to 16 bits, so a negative DMRES_
    // quality does not spill into the vertical half, and SetResolution restores its sign.
    return MAKELONG(fields.dmPrintQuality, fields.dmYResolution);
}

void DevModeBuffer::SetResolution(uint32_t resolution)
{
    Edit(Get(), 0, [&](DEVMODEW& fields) {
        fields.dmPrintQuality = static_cast<short>(LOWORD(resolution));
        fields.dmYResolution = static_cast<short>(HIWORD(resolution));
    });
}

void DevModeBuffer::SetStock(const Stock& stock)
{
    // Width and length are written for any stock, but GetPaperWidth and GetPaperLength report them
    // only if their flags are set here or were set before.
    const DWORD sizeFlags = stock.IsCustomSize() ? DM_PAPERLENGTH | DM_PAPERWIDTH : 0;
    Edit(Get(), DM_PAPERSIZE | DM_FORMNAME | sizeFlags, [&](DEVMODEW& fields) {
        const SIZE size = stock.GetOverallSize();
        fields.dmPaperSize = static_cast<short>(stock.PaperCode);
        // ValidatePaper truncates the same sizes, so the two results can differ by one unit, which
        // PrintsAlike tolerates.
        fields.dmPaperWidth = RoundToPaperUnits(size.cx);
        fields.dmPaperLength = RoundToPaperUnits(size.cy);
        SetFieldText(fields.dmFormName, stock.GetName());
    });
}

uint32_t DevModeBuffer::GetNameChecksum() const
{
    const FamilyDevModeBlock* block = FamilyDevModeBlock::FindWithFlags(Get());
    return block ? block->GetNameChecksum() : 0;
}

void DevModeBuffer::SetNameChecksum(std::wstring_view presetName)
{
    // Only the checksum is stored: a caller can test for a name it knows, but cannot read the name
    // back.
    if (FamilyDevModeBlock* block = FamilyDevModeBlock::FindWithFlags(Get()))
        block->SetNameChecksum(Crc32(TextBytes(presetName)));
}
