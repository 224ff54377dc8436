// The options of the stacked and composite symbologies.
#include "model/barcode/option_readers.h"

#include "model/barcode/barcode_options.h"

void ReadPDF417Options(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    using namespace Pdf417Caps;
    record.options |= BitsIf(!reader.GetBool("Truncated"), kNoTruncated);
    record.options |= reader.ListBits("CorrectionLevel", "Auto", kAutoCorrectionLevel);
    record.options |= reader.ListBits("Columns", "Auto", kAutoColumns);
}

void ReadMicroPDF417Options(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    record.options |= BitsIf(!reader.ListContains("Size", "Auto"), MicroPdf417Caps::kNoAutoSize);
}

void ReadCodablockOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    using namespace CodablockCaps;
    static constexpr WordBits kTypes[] = {{"A", kTypeA}, {"E", kTypeE}, {"F", kTypeF}};

    record.options |= reader.ListBits("Type", kTypes);
}

void ReadRSSOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    using namespace RssCaps;
    static constexpr WordBits kTypes[] = {
        {"RSS14", kRss14},
        {"Truncated", kTruncated},
        {"Stacked", kStacked},
        {"Omnidirectional", kOmnidirectional},
        {"Limited", kLimited},
        {"Expanded", kExpanded},
        {"ExpandedStacked", kExpandedStacked},
    };

    record.options |= reader.ListBits("Type", kTypes);
    record.options |= reader.ListBits("SegmentsPerRow", "Manual", kManualSegmentsPerRow);
}

void ReadCompositeOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    using namespace CompositeCaps;
    static constexpr WordBits kFurtherTypes[] = {
        {"EAN8", kEan8}, {"EAN13", kEan13},           {"UPCA", kUpcA},
        {"UPCE", kUpcE}, {"128_CC_AB", kCode128CcAB}, {"128_CC_C", kCode128CcC},
    };

    ReadRSSOptions(reader, record);
    record.options |= reader.ListBits("Type", kFurtherTypes);
}
