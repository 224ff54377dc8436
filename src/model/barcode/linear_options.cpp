// The options of the linear symbologies.
#include "model/barcode/option_readers.h"

#include "model/barcode/barcode_options.h"
#include "model/barcode/human_readable.h"
#include "model/restricted_methods.h"

namespace {

// The digits that a UPC or EAN symbol prints outside its bars. Only the two UPC symbologies offer a choice.
uint32_t ReadSplitDigits(const BarCodeCapabilityReader& reader)
{
    using namespace HumanReadableCaps;
    static constexpr WordBits kSizes[] = {
        {"Full", kSplitDigits | kFullSplitDigits},
        {"Small", kSplitDigits | kSmallSplitDigits},
    };

    switch (reader.GetSymbology()) {
    case BarCodeSymbology::Ean8: return kNoSplitDigits;
    case BarCodeSymbology::Ean13: return kSplitDigits | kFullSplitDigits;
    case BarCodeSymbology::UpcE: return kSplitDigits | reader.ListBits("SplitDigit", kSizes);
    default: return reader.ListBits("SplitDigit", "None", kNoSplitDigits) | reader.ListBits("SplitDigit", kSizes);
    }
}

}  // namespace

void ReadCode39Options(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    using namespace Code39Caps;
    static constexpr WordBits kTranslations[] = {
        {"On", HumanReadableCaps::kTranslationOn},
        {"Off", HumanReadableCaps::kTranslationOff},
    };

    record.options |= BitsIf(!reader.GetBool("FullASCII"), kNoFullAscii);
    record.options |= reader.FlagBits("StartStop.Required", kStartStopRequired);
    record.options |= reader.FlagBits("CheckDigit.Required", kCheckDigitRequired);
    record.options |= reader.FlagBits("StartStop.Variable", kStartStopVariable);
    record.hrOptions |= reader.ListBits("HR.Translation", kTranslations);
}

void ReadCode93Options(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    record.options |= BitsIf(!reader.GetBool("FullASCII"), Code93Caps::kNoFullAscii);
}

void ReadCode128Options(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    using namespace Code128Caps;
    static constexpr WordBits kEncodings[] = {
        {"Auto", kAutoEncoding},
        {"Fixed", kFixedEncoding},
        {"AutoA", kAutoAEncoding},
    };

    record.options |= reader.ListBits("Encoding", kEncodings);
    record.options |= BitsIf(!reader.GetList("Encoding").Contains("Manual"), kNoManualEncoding);
}

void ReadCodabarOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    using namespace CodabarCaps;
    // Readers of the record rely on required start and stop characters also ruling out serialization.
    record.options |= reader.FlagBits("StartStop.Required", kStartStopRequired | RestrictedMethod::kSerialization);
    record.options |= reader.FlagBits("StartStop.Uppercase", kStartStopUppercase);
}

void ReadCheckDigitOption(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    record.options |= reader.FlagBits("CheckDigit.Required", CheckDigitCaps::kRequired);
}

void ReadUpcEanOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    using namespace UpcEanCaps;
    record.options |= reader.FlagBits("GuardBar.Variable", kGuardBarVariable);
    record.options |= reader.FlagBits("GuardBar.WithoutHR", kGuardBarWithoutText);
    record.hrOptions |= ReadSplitDigits(reader);
    if (reader.GetSymbology() == BarCodeSymbology::UpcE)
        record.options |= reader.ListBits("NumberSystem", "1", kNumberSystem1);
    record.options |= reader.FlagBits("CheckDigit.Required", kCheckDigitRequired);
}

// A printer that cannot print a supplemental on its own may still attach one to a UPC or EAN symbol, with its text.
void ReadSupplementalOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    using namespace SupplementalCaps;
    static constexpr WordBits kPositions[] = {
        {"1", kAttached1}, {"2", kAttached2}, {"3", kAttached3}, {"4", kAttached4}, {"5", kAttached5},
    };

    record.options |= reader.ListBits("Attached", kPositions);
    if (!reader.GetList("Attached").IsEmpty())
        ReadHumanReadableOptions(reader, record, /*hasCheckDigit=*/false);
}

void ReadTelepenOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    record.options |= reader.FlagBits("CheckDigit.Required", TelepenCaps::kCheckDigitRequired);
    record.options |= reader.ListBits("Mode", "Numeric", TelepenCaps::kNumericMode);
}
