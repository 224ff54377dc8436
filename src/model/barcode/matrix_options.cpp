// The options of the matrix symbologies.
#include "model/barcode/option_readers.h"

#include "model/barcode/barcode_options.h"

namespace {

uint32_t ReadDataMatrixRectangle(const BarCodeCapabilityReader& reader)
{
    using namespace DataMatrixCaps;
    const OString rectangle = reader.GetValue("Rectangle");
    if (rectangle.IsEmpty() || rectangle == "No")
        return 0;
    return kRectangle | BitsIf(rectangle == "Manual", kManualRectangle);
}

// "None" anywhere in the list withdraws all codes, so that a section can cancel what the defaults offer with "+=".
uint32_t ReadDataMatrixFunctionCodes(const BarCodeCapabilityReader& reader)
{
    using namespace DataMatrixCaps;
    const OStringArray codes = reader.GetList("FunctionCodes");
    if (codes.Contains("None"))
        return kNoFunctionCode1;
    return BitsIf(!codes.Contains("1"), kNoFunctionCode1) | BitsIf(codes.Contains("3"), kFunctionCode3) |
           BitsIf(codes.Contains("7"), kFunctionCode7);
}

}  // namespace

void ReadDataMatrixOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    using namespace DataMatrixCaps;
    static constexpr WordBits kEccLevels[] = {
        {"000", kEcc000}, {"010", kEcc010}, {"040", kEcc040}, {"050", kEcc050}, {"060", kEcc060},
        {"070", kEcc070}, {"080", kEcc080}, {"090", kEcc090}, {"100", kEcc100}, {"110", kEcc110},
        {"120", kEcc120}, {"130", kEcc130}, {"140", kEcc140}, {"200", kEcc200},
    };

    record.options |= reader.ListBits("ECC", kEccLevels);
    record.options |= reader.FlagBits("WhiteOnBlack", kWhiteOnBlack);
    record.options |= ReadDataMatrixRectangle(reader);
    record.options |= reader.ListBits("FormatID", "Auto", kAutoFormatId);
    record.options |= ReadDataMatrixFunctionCodes(reader);
    record.options |= reader.FlagBits("StructuredAppend", kStructuredAppend);
    record.options |= BitsIf(!reader.ListContains("Size", "Auto"), kNoAutoSize);
}

void ReadMaxiCodeOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    using namespace MaxiCodeCaps;
    static constexpr WordBits kModes[] = {{"2", kMode2}, {"3", kMode3}, {"4", kMode4}, {"5", kMode5}, {"6", kMode6}};

    record.options |= reader.ListBits("Mode", kModes);
    record.options |= reader.FlagBits("ZipperBlock", kZipperBlock);
    record.options |= reader.FlagBits("ContrastBlock", kContrastBlock);
    record.options |= reader.FlagBits("StructuredAppend", kStructuredAppend);
}

void ReadQRCodeOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    using namespace QrCodeCaps;
    static constexpr WordBits kModels[] = {{"1", kModel1}, {"2", kModel2}};

    record.options |= reader.ListBits("Model", kModels);
    ReadMicroQRCodeOptions(reader, record);
    record.options |= reader.FlagBits("StructuredAppend", kStructuredAppend);
}

void ReadMicroQRCodeOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    using namespace QrCodeCaps;
    static constexpr WordBits kModes[] = {{"Manual", kManualMode}, {"Auto", kAutoMode}};
    static constexpr WordBits kMasks[] = {{"Manual", kManualMask}, {"Auto", kAutoMask}};

    record.options |= reader.ListBits("Mode", kModes);
    record.options |= reader.ListBits("Mask", kMasks);
}

void ReadAztecOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    using namespace AztecCaps;
    static constexpr WordBits kFinders[] = {{"Auto", kAutoFinder}, {"Compact", kCompactFinder}, {"Full", kFullFinder}};

    record.options |= reader.ListBits("FinderPattern", kFinders);
    record.options |= reader.FlagBits("WhiteOnBlack", kWhiteOnBlack);
    record.options |= reader.ListBits("ErrorCorrection", "Auto", kAutoErrorCorrection);
    record.options |= reader.ListBits("Layers", "Auto", kAutoLayers);
    record.options |= reader.FlagBits("StructuredAppend", kStructuredAppend);
}
