// Checked access to the record tables of the capability blocks.
#include "model/capability_table.h"

#include <array>
#include <cstddef>

namespace {

template <typename Record, size_t Count>
const Record& RecordOrNone(const std::array<Record, Count>& records, int index)
{
    static constexpr Record kNone{};
    return index >= 0 && index < std::ssize(records) ? records[index] : kNone;
}

}  // namespace

const BarCodeCapabilities& CapabilityTable::RecordAt(const CapabilitiesData& block, int index)
{
    return RecordOrNone(block.barCodes, index);
}

const BarCodeCapabilities& CapabilityTable::RecordAt(const CapabilitiesData& block, BarCodeSymbology symbology)
{
    return RecordAt(block, static_cast<int>(symbology));
}

const RfidTagTypeCaps& CapabilityTable::RecordAt(const RFIDCapabilities& block, int index)
{
    return RecordOrNone(block.entries, index);
}
