// What a printer model answers from its capability records.
#include "model/printer_model.h"

#include "model/printer_model_data.h"

#include <algorithm>

// Answers questions about a printer model by reading the records that PrinterModelData holds, with
// little computing of its own. The core block comes through Capabilities and is the one filled by
// the last Load, so Load has to run before these answers describe the printer. The driver,
// manufacturer, output and RFID records are fetched on first use and then kept, so the first such
// question may cost a build. A few answers skip the records and read a table key directly, with a
// default for a model that is silent. References handed out point into m_data and must not outlive
// it.
const ModelCapabilities& PrinterModel::Capabilities() const
{
    return m_data->GetCapabilities();
}

// ---- Stock

OLength PrinterModel::GetSideAllowance() const
{
    // A mil is a thousandth of an inch, so 50 mils are 0.05 inch or 1270 micrometers. This is the
    // allowance for one side; GetDefaultPageWidth adds it twice.
    constexpr int kMils = 50;
    return OLength().SetMils(kMils);
}

int PrinterModel::GetDefaultOrientation() const
{
    // Windows has just two DMORIENT values, so "Landscape180" gives the same answer as "Landscape"
    // and the half turn is not visible to the caller. An absent key or an unknown word falls
    // through to portrait.
    const OString word = GetString("Model", "~Orientation.Default");
    return word.EqualsNoCase("Landscape") || word.EqualsNoCase("Landscape180") ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

PrinterModel::DefaultPair PrinterModel::GetDefaultPair() const
{
    // The same constants for every model; no record or table is read.
    return {.First = 0, .Second = 2};
}

bool PrinterModel::SkipsPrintingPosition() const
{
    // Looks at the low byte of First alone. With First fixed at 0 the answer is false for every
    // model, until GetDefaultPair returns something else.
    return LOBYTE(GetDefaultPair().First) != 0;
}

OLength PrinterModel::GetUnprintableWidth() const
{
    return Capabilities().UnprintableWidth.Effective;
}

OLength PrinterModel::GetModelUnprintableWidth() const
{
    return Capabilities().UnprintableWidth.Model;
}

OLength PrinterModel::GetModelHorizontalOffset() const
{
    return Capabilities().HorizontalOffset.Model;
}

OLength PrinterModel::GetModelVerticalOffset() const
{
    return Capabilities().VerticalOffset.Model;
}

OLength PrinterModel::GetPrintableWidth() const
{
    return Capabilities().PrintableWidth;
}

OLength PrinterModel::GetDefaultPageWidth() const
{
    // Unlike the default length, the width includes the allowance on both sides: a recorded width
    // of 101600 micrometers gives 101600 + 2 * 1270 = 104140.
    return OLength(Capabilities().DefaultWidth.GetMicrometers() + 2 * GetSideAllowance().GetMicrometers());
}

OLength PrinterModel::GetDefaultPageLength() const
{
    return Capabilities().DefaultLength;
}

OLength PrinterModel::GetMinimumStockWidth() const
{
    return Capabilities().MinimumWidth;
}

OLength PrinterModel::GetMaximumStockWidth() const
{
    return Capabilities().MaximumWidth;
}

OLength PrinterModel::GetMinimumStockHeight() const
{
    return Capabilities().MinimumLength;
}

OLength PrinterModel::GetMaximumStockHeight() const
{
    return Capabilities().MaximumLength;
}

TrackingAlignment PrinterModel::GetStockTracking() const
{
    return Capabilities().Tracking;
}

uint16_t PrinterModel::GetDefaultPaperSource() const
{
    // The first source in the list is the default. Since 0 ends the list, a result of 0 means that
    // the model names no source.
    return Capabilities().PaperSources.front();
}

std::vector<uint16_t> PrinterModel::GetPaperSources() const
{
    // Held by reference because begin() and the found end must belong to the same container. The
    // list stops before the first 0, so {15, 4, 0, 0} gives {15, 4}; without any 0 the whole
    // container is returned.
    const auto& sources = Capabilities().PaperSources;
    return {sources.begin(), std::ranges::find(sources, 0)};
}

uint16_t PrinterModel::GetCopiesLimit() const
{
    return Capabilities().CopiesLimit;
}

uint16_t PrinterModel::GetModelCopiesLimit() const
{
    // Reads the Method table, not the core block, so the answer can differ from GetCopiesLimit. An
    // absent key reads as 0, which counts as no limit given.
    const int limit = GetInt("Method", "Copies.Limit", 0);
    // The range is tested on the int, before narrowing. A value such as 65537 would otherwise wrap
    // to 1; here it gives kLargestLimit, as do 0 and negative numbers.
    return limit > 0 && limit < ModelCapabilities::kLargestLimit ? static_cast<uint16_t>(limit)
                                                                 : ModelCapabilities::kLargestLimit;
}

// ---- Imaging

uint16_t PrinterModel::GetResolutionX() const
{
    // The first resolution is the default one. GetResolutionY must read the same entry, or the two
    // would describe different resolutions.
    return Capabilities().Resolutions.front().X;
}

uint16_t PrinterModel::GetResolutionY() const
{
    return Capabilities().Resolutions.front().Y;
}

std::vector<Resolution> PrinterModel::GetResolutions() const
{
    const auto& resolutions = Capabilities().Resolutions;
    // An entry with a zero on either axis ends the list, so {203, 203}, {300, 300}, {0, 0} gives
    // two resolutions. Entries after the end mark are not looked at.
    const auto endsList = [](Resolution resolution) { return resolution.X == 0 || resolution.Y == 0; };
    return {resolutions.begin(), std::ranges::find_if(resolutions, endsList)};
}

uint16_t PrinterModel::GetMapResolution() const
{
    return Capabilities().MapResolution;
}

bool PrinterModel::HasColorMode(uint16_t mask) const
{
    // True when at least one bit of the mask is set, not necessarily all of them: modes 0b010
    // match mask 0b110. A mask of 0 gives false.
    return Capabilities().ColorModes & mask;
}

uint8_t PrinterModel::GetDefaultColorState() const
{
    return Capabilities().DefaultColorState;
}

bool PrinterModel::HasAdjustableOrigin() const
{
    return Capabilities().AdjustableOrigin;
}

uint8_t PrinterModel::GetTransformOrientation() const
{
    return Capabilities().Orientation;
}

uint8_t PrinterModel::GetPrinterOrientation() const
{
    return Capabilities().DefaultOrientation;
}

uint8_t PrinterModel::GetModelDefaultOrientation() const
{
    return Capabilities().ModelDefaultOrientation;
}

uint16_t PrinterModel::GetLineThicknessMaximum() const
{
    return Capabilities().LineThicknessMaximum;
}

uint16_t PrinterModel::GetBoxThicknessMaximum() const
{
    return Capabilities().BoxThicknessMaximum;
}

bool PrinterModel::CanDrawText() const
{
    // A model that says nothing can draw text. When this is false, GetAvailableEncodings returns
    // an empty list without building one.
    return GetBool("Drawing", "Text", true);
}

bool PrinterModel::CanRotateTextFreely() const
{
    return (Capabilities().TextCapabilities & TextCapability::kRotatesFreely) != 0;
}

bool PrinterModel::HasBarCodeSupport() const
{
    // One supported bar code is enough. The first call may load the whole capabilities record,
    // which the mirror, inverse and cache questions below then share.
    return std::ranges::any_of(GetCapabilitiesData().barCodes, &BarCodeCapabilities::IsSupported);
}

bool PrinterModel::HasMirrorSupport() const
{
    return GetCapabilitiesData().outputFlags & OutputFlags::kMirror;
}

bool PrinterModel::HasInverseSupport() const
{
    return GetCapabilitiesData().outputFlags & OutputFlags::kInverse;
}

bool PrinterModel::HasGraphicCache() const
{
    return GetCapabilitiesData().methodCaps & MethodCaps::kGraphicCache;
}

bool PrinterModel::HasFormatCache() const
{
    return GetCapabilitiesData().methodCaps & MethodCaps::kFormatCache;
}

// ---- Ports and status

bool PrinterModel::IsParallelBidirectional() const
{
    return Capabilities().BidirectionalPorts & PortBit::kParallel;
}

bool PrinterModel::IsUsbBidirectional() const
{
    return Capabilities().BidirectionalPorts & PortBit::kUsb;
}

MonitoringMode PrinterModel::GetStatusMonitoringMode() const
{
    return Capabilities().DefaultMonitoring;
}

uint16_t PrinterModel::GetStatusDisplayOptions() const
{
    return Capabilities().DefaultDisplayOptions;
}

uint16_t PrinterModel::GetStatusPorts() const
{
    return Capabilities().StatusPorts;
}

uint32_t PrinterModel::GetNoVerifyCompletePorts() const
{
    return Capabilities().NoVerifyCompletePorts;
}

// ---- Records

const DriverInfo& PrinterModel::GetDriverInfo() const
{
    // The load functions change m_data by filling its record on first use, although this method is
    // const. Later calls return the same object.
    return m_data->LoadDriverInfo();
}

const ManufacturerInfo& PrinterModel::ManufacturerInfo() const
{
    return m_data->LoadManufacturerInfo();
}

const CapabilitiesData& PrinterModel::GetCapabilitiesData() const
{
    return m_data->LoadCapabilitiesData();
}

const RFIDCapabilities& PrinterModel::RfidCapabilities() const
{
    return m_data->LoadRfidCapabilities();
}

bool PrinterModel::HasRfidSupport() const
{
    // Support is derived from the tag types: the model has it when the mask names at least one.
    return GetRfidTagTypeMask(RfidCapabilities()) != 0;
}

bool PrinterModel::GetRfidTagTypeWriteProtectFlag(uint32_t tagType) const
{
    return GetRfidTagTypeCaps(RfidCapabilities(), tagType).flags & RfidFlags::kWriteProtect;
}

bool PrinterModel::GetRfidTagTypeStartBlockFlag(uint32_t tagType) const
{
    return GetRfidTagTypeCaps(RfidCapabilities(), tagType).flags & RfidFlags::kStartBlock;
}

uint16_t PrinterModel::GetRfidTagTypeSegments(uint32_t tagType) const
{
    return GetRfidTagTypeCaps(RfidCapabilities(), tagType).segments;
}

uint16_t PrinterModel::GetRfidTagTypeDefaultSegment(uint32_t tagType) const
{
    return GetRfidTagTypeCaps(RfidCapabilities(), tagType).defaultSegment;
}

// ---- Font download

bool PrinterModel::CanDownloadFonts() const
{
    // Symbol fonts do not count here: a model with only the kSymbolFont bit answers false.
    // AllowsCustomFonts falls back on this answer when the model gives no option of its own.
    return CanDownloadTrueTypeFonts() || CanDownloadBitmapFonts();
}

bool PrinterModel::CanDownloadTrueTypeFonts() const
{
    return Capabilities().DownloadCapabilities & DownloadCapability::kTrueType;
}

bool PrinterModel::CanDownloadBitmapFonts() const
{
    return Capabilities().DownloadCapabilities & DownloadCapability::kBitmap;
}

bool PrinterModel::CanDownloadSymbolFonts() const
{
    return Capabilities().DownloadCapabilities & DownloadCapability::kSymbolFont;
}

bool PrinterModel::CanDownloadBitmapAtOrientation(int quarterTurns) const
{
    // The argument counts quarter turns, not degrees, so 1 means 90 degrees while 90 itself gives
    // false. Two and three quarter turns are also refused, as no bit is tested for them.
    switch (quarterTurns) {
    case 0: return Capabilities().DownloadCapabilities & DownloadCapability::kBitmapAt0;
    case 1: return Capabilities().DownloadCapabilities & DownloadCapability::kBitmapAt90;
    default: return false;
    }
}
