// The table of symbologies, and the features that all of them share.
#include "model/barcode/symbologies.h"

#include "model/barcode/barcode_options.h"
#include "model/barcode/capability_reader.h"
#include "model/barcode/human_readable.h"
#include "model/barcode/option_readers.h"
#include "model/restricted_methods.h"

#include <iterator>

namespace {

// What is read for a symbology beside its own options.
constexpr unsigned kRatios = 0x1;
constexpr unsigned kText = 0x2;            // it has human-readable text
constexpr unsigned kCheckDigitText = 0x4;  // which may show or hide a check digit
constexpr unsigned kOptionsWhenUnsupported = 0x8;

struct Symbology {
    const char* Name;  // the prefix of its keys
    void (*ReadOptions)(const BarCodeCapabilityReader&, BarCodeCapabilities&);
    unsigned Traits;

    [[nodiscard]] constexpr bool Has(unsigned trait) const { return (Traits & trait) != 0; }
};

// In the order of BarCodeSymbology.
constexpr Symbology kSymbologies[] = {
    {"Code39", ReadCode39Options, kRatios | kText | kCheckDigitText},
    {"Code39", ReadCode39Options, kText},
    {"Code93", ReadCode93Options, kRatios | kText | kCheckDigitText},
    {"Code128", ReadCode128Options, kText},
    {"Codabar", ReadCodabarOptions, kRatios | kText},
    {"I-2/5", ReadCheckDigitOption, kRatios | kText | kCheckDigitText},
    {"MSI", ReadCheckDigitOption, kRatios | kText | kCheckDigitText},
    {"UPC-A", ReadUpcEanOptions, kText | kCheckDigitText},
    {"UPC-E", ReadUpcEanOptions, kText | kCheckDigitText},
    {"EAN-13", ReadUpcEanOptions, kText | kCheckDigitText},
    {"EAN-8", ReadUpcEanOptions, kText | kCheckDigitText},
    {"Supplemental2", ReadSupplementalOptions, kText | kOptionsWhenUnsupported},
    {"Supplemental5", ReadSupplementalOptions, kText | kOptionsWhenUnsupported},
    {"Postnet", nullptr, kText},
    {"CodeOne", nullptr},
    {"PDF417", ReadPDF417Options},
    {"DataMatrix", ReadDataMatrixOptions},
    {"MaxiCode", ReadMaxiCodeOptions},
    {"QRCode", ReadQRCodeOptions},
    {"RoyalMail", nullptr, kText},
    {"AustralianPost", nullptr, kText},
    {"JapanPost", ReadJapanPostOptions, kText},
    {"KIX", nullptr, kText},
    {"FIM", nullptr, kText},
    {"Code11", nullptr, kRatios | kText | kCheckDigitText},
    {"Code16K", nullptr, kText},
    {"Code49", nullptr, kText},
    {"Codablock", ReadCodablockOptions, kText},
    {"MicroPDF417", ReadMicroPDF417Options},
    {"Aztec", ReadAztecOptions},
    {"AztecMesa", nullptr},
    {"RSS", ReadRSSOptions, kText},
    {"Composite", ReadCompositeOptions, kText},
    {"Planet", ReadPlanetOptions, kText},
    {"CPCode", nullptr},
    {"Vericode", nullptr},
    {"Telepen", ReadTelepenOptions, kText},
    {"MicroQRCode", ReadMicroQRCodeOptions},
    {"USPS4State", nullptr, kText},
};
static_assert(std::size(kSymbologies) == kBarCodeSymbologyCount);

constexpr WordBits kRatioWords[] = {
    {"Variable", RatioCaps::kVariable}, {"2:1", RatioCaps::k2To1},   {"11:5", RatioCaps::k11To5},
    {"9:4", RatioCaps::k9To4},          {"7:3", RatioCaps::k7To3},   {"12:5", RatioCaps::k12To5},
    {"5:2", RatioCaps::k5To2},          {"13:5", RatioCaps::k13To5}, {"8:3", RatioCaps::k8To3},
    {"11:4", RatioCaps::k11To4},        {"14:5", RatioCaps::k14To5}, {"3:1", RatioCaps::k3To1},
};

// False, with nothing read, when the model does not support the symbology.
bool ReadCommonSymbologyFeatures(const BarCodeCapabilityReader& reader, const Symbology& symbology,
                                 BarCodeCapabilities& record)
{
    if (!reader.IsSupported())
        return false;

    record.flags = BarCodeFlags::kSupported | reader.FlagBits("Color", BarCodeFlags::kColor);
    record.options |= reader.ListBits("RestrictedMethods", kRestrictedMethodWords);
    if (symbology.Has(kRatios))
        record.options |= reader.ListBits("Ratio", kRatioWords);
    if (symbology.Has(kText))
        ReadHumanReadableOptions(reader, record, symbology.Has(kCheckDigitText));
    return true;
}

}  // namespace

BarCodeCapabilities ReadBarCodeCapabilities(const PrinterModelData& data, BarCodeSymbology code)
{
    const Symbology& symbology = kSymbologies[static_cast<size_t>(code)];
    const BarCodeCapabilityReader reader(data, code, symbology.Name);

    BarCodeCapabilities record{};
    const bool supported = ReadCommonSymbologyFeatures(reader, symbology, record);
    if (symbology.ReadOptions && (supported || symbology.Has(kOptionsWhenUnsupported)))
        symbology.ReadOptions(reader, record);
    return record;
}
