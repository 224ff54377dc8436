// Checked access to the record tables of the capability blocks. Symbology numbers come from the registry and from
// imported files, so an index outside the table gives an all-zero record, which reads as "not supported".
#pragma once

#include "model/barcode/barcode_capabilities.h"
#include "model/capabilities_data.h"
#include "model/rfid_capabilities.h"

namespace CapabilityTable {

// The bar-code record of a symbology.
[[nodiscard]] const BarCodeCapabilities& RecordAt(const CapabilitiesData& block, int index);
[[nodiscard]] const BarCodeCapabilities& RecordAt(const CapabilitiesData& block, BarCodeSymbology symbology);

// A tag-type entry by its position. GetRfidTagTypeCaps finds one by tag type.
[[nodiscard]] const RfidTagTypeCaps& RecordAt(const RFIDCapabilities& block, int index);

}  // namespace CapabilityTable
