// Size arithmetic that cannot wrap, and size texts.
#include "pages/tools/files/storage_sizes.h"

#include <algorithm>

namespace {

// From bytes to kilobytes, and from each larger unit to the next.
constexpr uint64_t kUnitStep = 1024;

uint64_t RoundToUnit(uint64_t size, uint64_t unit)
{
    return (size + unit / 2) / unit;
}

OString GroupDigits(ULocale& locale, uint64_t value)
{
    constexpr int kGroupLength = 3;
    OString digits(value);
    for (int position = digits.GetLength() - kGroupLength; position > 0; position -= kGroupLength)
        digits.Insert(position, locale.GetThousandSeparator());
    return digits;
}

uint32_t SubtractSizes(uint32_t whole, uint32_t part)
{
    return part > whole ? kUnknownSize : whole - part;
}

}  // namespace

uint32_t AddSizes(uint32_t a, uint32_t b)
{
    return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{a} + b, kUnknownSize));
}

void DeriveMissingSize(DiskProperties& drive)
{
    if (drive.TotalSize == kUnknownSize)
        drive.TotalSize = AddSizes(drive.FreeSize, drive.UsedSize);
    else if (drive.FreeSize == kUnknownSize)
        drive.FreeSize = SubtractSizes(drive.TotalSize, drive.UsedSize);
    else if (drive.UsedSize == kUnknownSize)
        drive.UsedSize = SubtractSizes(drive.TotalSize, drive.FreeSize);
}

OString FormatStorageSize(ULocale& locale, uint32_t kilobytes)
{
    if (kilobytes >= kUnitStep * kUnitStep)
        return GroupDigits(locale, RoundToUnit(kilobytes, kUnitStep * kUnitStep)) + " GB";
    if (kilobytes >= kUnitStep)
        return GroupDigits(locale, RoundToUnit(kilobytes, kUnitStep)) + " MB";
    return GroupDigits(locale, kilobytes) + " KB";
}

OString FormatFileSize(ULocale& locale, uint32_t bytes)
{
    const uint64_t least = bytes == 0 ? 0 : 1;
    return GroupDigits(locale, std::max(RoundToUnit(bytes, kUnitStep), least)) + " KB";
}
