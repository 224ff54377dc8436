// A stock's size, checksum and registry form.
#include "stock/stock.h"

#include "foundation/arithmetic.h"
#include "foundation/byte_reader.h"
#include "foundation/crc32.h"
#include "services/numbered_entries.h"
#include "services/registry.h"

namespace {

// Measures, identifies and stores a single stock. The checksum covers the same three things that
// the registry keeps, the name, the data and any preset name, so where a stock is stored does not
// affect it. Loading starts with the name and saving ends with it, which makes the name decide
// whether an entry exists.
constexpr char kUserStockName[] = "USER";

constexpr char kStockNameValue[] = "Name";
constexpr char kDataValue[] = "Data";
constexpr char kPresetValue[] = "Preset";

}  // namespace

SIZE Stock::GetOverallSize() const
{
    if (IsSheet())
        return {Width, Height};
    // Added in 64 bits, so large margins cannot overflow before the clamp. A label 100000 wide
    // with margins of 2000 on both sides measures 104000.
    return {SaturateToInt(int64_t{Width} + MarginX1 + MarginX2), SaturateToInt(int64_t{Height} + MarginY1 + MarginY2)};
}

void Stock::MakeUserStock()
{
    PaperCode = DMPAPER_USER;
    SetCustomSize(true);
    SetName(kUserStockName);
}

uint32_t Stock::GetChecksum(uint32_t seed) const
{
    OCrc32 crc(seed);
    crc.Add(GetName());
    // The data includes the flags and the paper code, so a newly assigned code changes the
    // checksum too.
    crc.Add(AsBytes(GetData()));
    if (HasPreset())
        crc.Add(PresetName);
    return crc.GetValue();
}

OString Stock::MakeEntryName(int number)
{
    return MakeEntryPrefix("Form", number);
}

bool Stock::LoadFromRegistry(const ORegistry& registry, const OString& prefix)
{
    const OString name = registry.GetString(prefix + kStockNameValue);
    if (name.IsEmpty())
        return false;
    SetName(name);

    if (const OString preset = registry.GetString(prefix + kPresetValue); !preset.IsEmpty())
        PresetName = preset;

    // The name and preset are already set by now. After a false return the stock is only partly
    // loaded.
    const auto data = registry.GetRecord<StockData>(prefix + kDataValue);
    if (data)
        SetData(*data);
    return data.has_value();
}

bool Stock::SaveToRegistry(const ORegistry& registry, const OString& prefix, EntryParts parts) const
{
    // The name last: a numbered entry without one does not load (services/numbered_entries.h).
    const bool values = !(parts & kEntryValues) || (registry.SetRecord(prefix + kDataValue, GetData()) &&
                                                    (HasPreset() ? registry.SetString(prefix + kPresetValue, PresetName)
                                                                 : ClearEntryValue(registry, prefix + kPresetValue)));
    // A part that was not asked for counts as written. A failed data write stops the preset and
    // the name from being written, and a stock without a preset clears the old value, so that an
    // overwritten entry does not keep it.
    return values && (!(parts & kEntryMarker) || registry.SetString(prefix + kStockNameValue, GetName()));
}

void Stock::DeleteFromRegistry(const ORegistry& registry, const OString& prefix)
{
    // The name goes first, so an entry that is only partly deleted no longer loads.
    for (const char* value : {kStockNameValue, kDataValue, kPresetValue})
        registry.Delete(prefix + value, false);
}
