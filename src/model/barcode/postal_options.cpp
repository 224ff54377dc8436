// The options of the postal symbologies.
#include "model/barcode/option_readers.h"

#include "model/barcode/barcode_options.h"

void ReadJapanPostOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    record.options |= reader.FlagBits("HighPriority", JapanPostCaps::kHighPriority);
}

void ReadPlanetOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    static constexpr WordBits kLengths[] = {{"12", PlanetCaps::kDigits12}, {"14", PlanetCaps::kDigits14}};

    record.options |= reader.ListBits("Digits", kLengths);
}
