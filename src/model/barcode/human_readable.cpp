// The options of the line of text that a printer prints with a bar code.
#include "model/barcode/human_readable.h"

#include "model/barcode/barcode_options.h"
#include "model/record_text.h"
#include "platform/win32.h"

namespace {

using namespace HumanReadableCaps;

constexpr WordBits kOffsets[] = {{"Vertical", kOffsetVertical}, {"Horizontal", kOffsetHorizontal}};
constexpr WordBits kPlacements[] = {{"Above", kAbove}, {"Below", kBelow}};
constexpr WordBits kCheckDigitChoices[] = {{"Show", kShowCheckDigit}, {"Hide", kHideCheckDigit}};
constexpr WordBits kStartStopChoices[] = {{"Show", kShowStartStop}, {"Hide", kHideStartStop}};
constexpr WordBits kAlignments[] = {
    {"Left", kAlignLeft},
    {"Right", kAlignRight},
    {"Center", kAlignCenter},
    {"Bar", kAlignBar},
};

HumanReadableMode ParseMode(const OString& text)
{
    if (text == "On,Off")
        return HumanReadableMode::Selectable;
    return text == "On" ? HumanReadableMode::Always : HumanReadableMode::Never;
}

void ReadFont(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record)
{
    const OString name = reader.GetValue("HR.Font.Name");
    if (name.IsEmpty())
        return;

    CopyPrinterFontName(record.hrFontName, reader.GetFontsPrefix(), name);
    record.hrFontSize = static_cast<uint16_t>(reader.GetInt("HR.Font.Size", 0));
    record.hrFontWeight = static_cast<uint16_t>(reader.GetInt("HR.Font.Weight", FW_NORMAL));
}

}  // namespace

void ReadHumanReadableOptions(const BarCodeCapabilityReader& reader, BarCodeCapabilities& record, bool hasCheckDigit)
{
    record.hrMode = ParseMode(reader.GetValue("HR"));
    if (record.hrMode == HumanReadableMode::Never)
        return;

    record.hrOptions |= reader.ListBits("HR.Offset", kOffsets);
    record.hrOptions |= reader.ListBits("HR.Placement", kPlacements);
    record.hrOptions |= reader.ListBits("HR.Alignment", kAlignments);
    if (hasCheckDigit)
        record.hrOptions |= reader.ListBits("HR.CheckDigit", kCheckDigitChoices);
    record.hrOptions |= reader.ListBits("HR.StartStop", kStartStopChoices);
    record.hrOptions |= reader.FlagBits("HR.Font.Select", kSelectFont);
    ReadFont(reader, record);
}
