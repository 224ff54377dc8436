// Answers the DC_ queries with which applications ask Windows about a printer.
#include "model/printer_model.h"

#include "foundation/byte_reader.h"
#include "foundation/fixed_text.h"
#include "model/paper_list.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace {

constexpr int kUnknownCapability = -1;

constexpr int kMonochromeFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES |
                                  DM_PRINTQUALITY | DM_YRESOLUTION | DM_FORMNAME;
constexpr int kColorFields = kMonochromeFields | DM_COLOR | DM_ICMMETHOD | DM_ICMINTENT;

constexpr int kLandscapeRotation = 90;  // degrees, counter-clockwise
constexpr int kBinAdjust = DCBA_FACEUPLEFT;
constexpr DWORD kPagesPerSheet = 1;

// The slots of the name lists, in characters.
constexpr size_t kBinNameLength = 24;
constexpr size_t kNameLength = 64;

struct BinName {
    uint16_t Bin;
    const wchar_t* Name;
};

constexpr BinName kBinNames[] = {
    {DMBIN_UPPER, L"Upper Tray"},     {DMBIN_LOWER, L"Lower Tray"},   {DMBIN_MIDDLE, L"Middle Tray"},
    {DMBIN_MANUAL, L"Manual Feed"},   {DMBIN_ENVELOPE, L"Envelope"},  {DMBIN_AUTO, L"Automatic"},
    {DMBIN_TRACTOR, L"Tractor Feed"}, {DMBIN_CASSETTE, L"Cartridge"},
};

// The caller's buffer may be unaligned, and null when it only wants the count.
void WriteAt(void* output, size_t offset, ByteSpan bytes)
{
    if (output)
        std::ranges::copy(bytes, static_cast<uint8_t*>(output) + offset);
}

// Writes one record for each item and returns their number.
template <typename Items, typename ToRecord = std::identity>
int WriteRecords(void* output, const Items& items, ToRecord toRecord = {})
{
    int count = 0;
    for (const auto& item : items) {
        const auto record = std::invoke(toRecord, item);
        WriteAt(output, count++ * sizeof record, AsBytes(record));
    }
    return count;
}

// Writes each name, cut to fit, and a nul at the start of its slot. The rest of the slot is not touched.
template <typename Items, typename ToName = std::identity>
int WriteNames(void* output, const Items& items, ToName toName = {})
{
    int count = 0;
    for (const auto& item : items) {
        const std::wstring name(std::invoke(toName, item).WideView().substr(0, kNameLength - 1));
        WriteAt(output, count++ * kNameLength * sizeof(wchar_t), AsBytes(std::span(name.c_str(), name.size() + 1)));
    }
    return count;
}

// Tenths of a millimetre from 1 to 32767; a negative length counts as the longest.
uint16_t ToExtent(OLength length)
{
    return std::clamp<uint32_t>(length.GetTenthsOfMillimeter(), 1, INT16_MAX);
}

int WriteExtent(void* output, OLength width, OLength length)
{
    const int32_t extent = MAKELONG(ToExtent(width), ToExtent(length));
    WriteAt(output, 0, AsBytes(extent));
    return extent;
}

LONG ToTenthsOfMillimeter(int64_t micrometers)
{
    constexpr int kMicrometersPerTenth = 100;
    return static_cast<LONG>((micrometers + kMicrometersPerTenth / 2) / kMicrometersPerTenth);
}

POINT SizeOfPaper(const Paper& paper)
{
    return {ToTenthsOfMillimeter(paper.Width), ToTenthsOfMillimeter(paper.Length)};
}

POINT DotsPerInch(Resolution resolution)
{
    return {resolution.X, resolution.Y};
}

const wchar_t* NameOfBin(uint16_t bin, bool isOnlyBin)
{
    if (bin == DMBIN_UPPER && isOnlyBin)
        return L"Tray";
    const auto row = std::ranges::find(kBinNames, bin, &BinName::Bin);
    return row != std::end(kBinNames) ? row->Name : L"Continuous Roll";
}

int WriteBinNames(void* output, const std::vector<uint16_t>& bins)
{
    return WriteRecords(output, bins, [&bins](uint16_t bin) {
        std::array<wchar_t, kBinNameLength> slot;
        WideStringCopyPadded(slot.data(), NameOfBin(bin, bins.size() == 1), slot.size());
        return slot;
    });
}

int ReadDevModeField(const DEVMODEW* devMode, WORD DEVMODEW::*field)
{
    return devMode ? devMode->*field : kUnknownCapability;
}

}  // namespace

int PrinterModel::DeviceCapabilities(uint16_t capability, void* output, const DEVMODEW* devMode) const
{
    switch (capability) {
    case DC_FIELDS: return HasColorMode(ColorMode::kAny) ? kColorFields : kMonochromeFields;
    case DC_COLORDEVICE: return HasColorMode(ColorMode::kAny);
    case DC_COPIES: return GetCopiesLimit();
    case DC_ENUMRESOLUTIONS: return WriteRecords(output, GetResolutions(), DotsPerInch);

    case DC_PAPERS: return WriteRecords(output, ListPapers(*this), &Paper::Code);
    case DC_PAPERSIZE: return WriteRecords(output, ListPapers(*this), SizeOfPaper);
    case DC_PAPERNAMES: return WriteNames(output, ListPapers(*this), &Paper::Name);
    case DC_MINEXTENT: return WriteExtent(output, GetMinimumStockWidth(), GetMinimumStockHeight());
    case DC_MAXEXTENT: return WriteExtent(output, GetMaximumStockWidth(), GetMaximumStockHeight());
    case DC_BINS: return WriteRecords(output, GetPaperSources());
    case DC_BINNAMES: return WriteBinNames(output, GetPaperSources());

    case DC_SIZE: return ReadDevModeField(devMode, &DEVMODEW::dmSize);
    case DC_EXTRA: return ReadDevModeField(devMode, &DEVMODEW::dmDriverExtra);
    case DC_VERSION: return ReadDevModeField(devMode, &DEVMODEW::dmSpecVersion);
    case DC_DRIVER: return ReadDevModeField(devMode, &DEVMODEW::dmDriverVersion);

    case DC_FILEDEPENDENCIES: return WriteNames(output, PrinterInfo(GetPrinterName()).DependentFiles);
    case DC_PERSONALITY: return WriteNames(output, std::array{OString(GetModelCode()).MakeUpper()});
    case DC_NUP: return WriteRecords(output, std::array{kPagesPerSheet});
    case DC_TRUETYPE: return DCTT_BITMAP;
    case DC_ORIENTATION: return kLandscapeRotation;
    case DC_BINADJUST: return kBinAdjust;
    case DC_EMF_COMPLIANT: return true;
    case DC_DUPLEX:
    case DC_COLLATE:
    case DC_STAPLE: return false;
    default: return kUnknownCapability;
    }
}
