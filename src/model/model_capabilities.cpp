// Builds a model's core record from its model data and the printer's settings.
#include "model/model_capabilities.h"

#include "foundation/fixed_text.h"
#include "model/printer_model_data.h"
#include "model/printer_specifications.h"
#include "model/word_table.h"
#include "settings/driver_setting_keys.h"
#include "settings/driver_settings.h"

#include <algorithm>

namespace {

constexpr WordBits kSpotColorWords[] = {{"2", ColorMode::kSpot2}, {"3", ColorMode::kSpot3}, {"4", ColorMode::kSpot4}};
constexpr WordBits kProcessColorWords[] = {{"CMY", ColorMode::kCmy}, {"CMYK", ColorMode::kCmyk}};
constexpr WordBits kSpectrumWords[] = {
    {"16", ColorMode::kSpectrum16},
    {"24", ColorMode::kSpectrum24},
    {"32", ColorMode::kSpectrum32},
};

constexpr WordBits kPaperSourceWords[] = {
    {"Roll", DMBIN_USER},         {"Tray", DMBIN_UPPER},         {"Upper", DMBIN_UPPER},   {"Lower", DMBIN_LOWER},
    {"Middle", DMBIN_MIDDLE},     {"Auto", DMBIN_AUTO},          {"Manual", DMBIN_MANUAL}, {"Tractor", DMBIN_TRACTOR},
    {"Envelope", DMBIN_ENVELOPE}, {"Cartridge", DMBIN_CASSETTE},
};

constexpr WordBits kBidirectionalPortWords[] = {{"Parallel", PortBit::kParallel}, {"USB", PortBit::kUsb}};
constexpr WordBits kStatusPortWords[] = {
    {"Serial", PortBit::kSerial}, {"Parallel", PortBit::kParallel}, {"USB", PortBit::kUsb},
    {"TCP/IP", PortBit::kTcpIp},  {"Firewire", PortBit::kFireWire},
};

constexpr WordBits kDisplayOptionWords[] = {
    {"ShowWindow", StatusDisplay::kShowWindow},
    {"ShowWindowOnError", StatusDisplay::kShowWindowOnError},
    {"ShowIcon", StatusDisplay::kShowIcon},
};

constexpr WordBits kVerifyCompleteWords[] = {
    {"Job", VerifyComplete::kJob},
    {"Page", VerifyComplete::kJob | VerifyComplete::kPage},
};

constexpr WordBits kBitmapOrientationWords[] = {
    {"0", DownloadCapability::kBitmapAt0},
    {"90", DownloadCapability::kBitmapAt90},
};

// In order of precedence.
constexpr struct {
    const char* Word;
    MonitoringMode Mode;
} kMonitoringWords[] = {
    {"During Print Jobs Only", MonitoringMode::DuringPrintJobs},
    {"On Demand", MonitoringMode::OnDemand},
    {"Continuous", MonitoringMode::Continuous},
};

constexpr struct {
    OLength ModelCapabilities::*Field;
    const char* Key;
} kLengths[] = {
    {&ModelCapabilities::MinimumWidth, "Stock.Minimum.X"},
    {&ModelCapabilities::MinimumLength, "Stock.Minimum.Y"},
    {&ModelCapabilities::MaximumWidth, "Stock.Maximum.X"},
    {&ModelCapabilities::MaximumLength, "Stock.Maximum.Y"},
    {&ModelCapabilities::PrintableWidth, "Stock.Printable.X"},
    {&ModelCapabilities::PrintableLength, "Stock.Printable.Y"},
    {&ModelCapabilities::DefaultWidth, "Stock.Default.X"},
    {&ModelCapabilities::DefaultLength, "Stock.Default.Y"},
};

constexpr struct {
    AdjustableLength ModelCapabilities::*Field;
    const char* Key;
    const char* Setting;  // four bytes, in micrometres
} kAdjustableLengths[] = {
    {&ModelCapabilities::UnprintableWidth, "Stock.UnprintableWidth", "Settings:Unprintable Width"},
    {&ModelCapabilities::UnprintableLeft, "Stock.Unprintable.Left", "Settings:Unprintable Left"},
    {&ModelCapabilities::UnprintableRight, "Stock.Unprintable.Right", "Settings:Unprintable Right"},
    {&ModelCapabilities::UnprintableTop, "Stock.Unprintable.Top", "Settings:Unprintable Top"},
    {&ModelCapabilities::UnprintableBottom, "Stock.Unprintable.Bottom", "Settings:Unprintable Bottom"},
    {&ModelCapabilities::HorizontalOffset, "Stock.Offset.Horizontal", "Settings:Horizontal Offset"},
    {&ModelCapabilities::VerticalOffset, "Stock.Offset.Vertical", "Settings:Vertical Offset"},
};

// 0 when the key is missing or negative.
uint16_t ReadLimit(PrinterModelData& data, const char* key)
{
    return std::clamp<int>(data.GetInt(key), 0, ModelCapabilities::kLargestLimit);
}

// "300x600" or "203". Only a small x separates, as existing model data expects: "300X600" is 300 by 300.
Resolution ParseResolution(const OString& text)
{
    const int separator = text.Find('x');
    const OString vertical = separator == kNotFound ? text : text.Mid(separator + 1);
    return {static_cast<uint16_t>(text.ToInt()), static_cast<uint16_t>(vertical.ToInt())};
}

// An unknown word gives 0, and so ends the list.
uint16_t ParsePaperSource(const OString& word)
{
    return BitsOfWord(word, kPaperSourceWords, WordMatch::IgnoreCase);
}

// Fills the entries with as many of the words as fit.
template <typename Entry, size_t Count>
void ParseList(const OStringArray& words, std::array<Entry, Count>& entries, Entry (*parse)(const OString&))
{
    std::transform(words.begin(), words.begin() + std::min<int>(words.GetCount(), Count), entries.begin(), parse);
}

// 0 for anything but 90, 180 and 270.
uint8_t ToQuarterTurns(int degrees)
{
    constexpr int kQuarterTurn = 90;
    constexpr int kFullTurn = 360;
    return degrees > 0 && degrees < kFullTurn && degrees % kQuarterTurn == 0 ? degrees / kQuarterTurn : 0;
}

void ReadStock(PrinterModelData& data, ModelCapabilities& model)
{
    for (const auto& [field, key] : kLengths)
        model.*field = OLength::Parse(data.GetValue(key));
    for (const auto& [field, key, setting] : kAdjustableLengths) {
        AdjustableLength& length = model.*field;
        length.Model = OLength::Parse(data.GetValue(key));
        length.Effective = OLength(data.GetPrinterRegistry().GetDWord(setting, length.Model.GetMicrometers()));
    }
    model.Tracking = ParseTrackingAlignment(data.GetValue("Stock.Tracking"));

    const OStringArray sources = data.GetList("Stock.Source");
    ParseList(sources.IsEmpty() ? OStringArray{"Roll"} : sources, model.PaperSources, ParsePaperSource);
}

void ReadColor(PrinterModelData& data, ModelCapabilities& model)
{
    model.DefaultColorState = DMCOLOR_MONOCHROME;
    if (!data.GetBool("Color"))
        return;
    model.ColorModes = data.GetListBits("Color.Spot", kSpotColorWords) |
                       data.GetListBits("Color.Process", kProcessColorWords) |
                       data.GetListBits("Color.Spectrum", kSpectrumWords);
    if (data.GetValue("Color.DefaultState").EqualsNoCase("Color"))
        model.DefaultColorState = DMCOLOR_COLOR;
}

void ReadModelTable(PrinterModelData& data, ModelCapabilities& model)
{
    data.SelectGroup(ModelDataGroup::Model);
    ReadStock(data, model);
    ReadColor(data, model);
    ParseList(data.GetList("Resolution"), model.Resolutions, ParseResolution);
    model.BidirectionalPorts = data.GetListBits("Ports.Bidirectional", kBidirectionalPortWords);
}

void ReadTransform(PrinterModelData& data, ModelCapabilities& model)
{
    model.AdjustableOrigin = IsAdjustableOrigin(data.GetValue("Transform.Origin"));
    model.Coordinates = ParseCoordinateSystem(data.GetValue("Transform.System"));
    model.Orientation = ToQuarterTurns(data.GetInt("Transform.Orientation"));
    model.ModelDefaultOrientation = data.GetInt("Transform.Orientation.Default");
    model.DefaultOrientation = data.GetPrinterRegistry()
                                   .GetRecord<uint8_t>("Settings:Default Orientation")
                                   .value_or(model.ModelDefaultOrientation);
    model.Flip180 = data.GetBool("Transform.Flip180");
    model.MapResolution = data.GetInt("Transform.MapResolution");
}

void ReadShapes(PrinterModelData& data, ModelCapabilities& model)
{
    model.LineThicknessMaximum = ReadLimit(data, "Line.Thickness.Maximum");
    model.LineThicknessAnchor = ParseThicknessAnchor(data.GetValue("Line.Thickness.Anchor"));
    model.LineAnchor = ParseAnchor(data.GetValue("Line.Anchor"));
    model.BoxThicknessMaximum = ReadLimit(data, "Box.Thickness.Maximum");
    model.BoxThicknessAnchor = ParseThicknessAnchor(data.GetValue("Box.Thickness.Anchor"));
    model.BoxAnchor = ParseAnchor(data.GetValue("Box.Anchor"));
    model.BoxFill = data.GetBool("Box.Fill");
    model.BarCodeAnchor = ParseAnchor(data.GetValue("BarCode.Anchor"));
    model.BarCodeAnchorRelative = data.GetBool("BarCode.Anchor.Relative");
}

void ReadText(PrinterModelData& data, ModelCapabilities& model)
{
    model.TextAnchor = ParseAnchor(data.GetValue("Text.Anchor"));
    model.TextAnchorRelative = data.GetBool("Text.Anchor.Relative");
    model.WhiteOnBlackBackground = data.GetBool("Text.WhiteOnBlack.Background");

    if (!data.ListContains("Text.Rotation", "None"))
        model.TextCapabilities |= TextCapability::kRotates;
    if (data.ListContains("Text.Rotation", "Any"))
        model.TextCapabilities |= TextCapability::kRotatesFreely;
    if (data.ListContains("Text.Scaling", "None"))
        model.TextCapabilities |= TextCapability::kNoScaling;
    else if (data.ListContains("Text.Scaling", "Anisotropic"))
        model.TextCapabilities |= TextCapability::kScalesAnisotropically;
    if (data.GetBool("Text.Vertical"))
        model.TextCapabilities |= TextCapability::kVertical;
}

void ReadDrawingTable(PrinterModelData& data, ModelCapabilities& model)
{
    data.SelectGroup(ModelDataGroup::Drawing);
    ReadTransform(data, model);
    ReadShapes(data, model);
    ReadText(data, model);
}

MonitoringMode ReadDefaultMonitoring(PrinterModelData& data)
{
    for (const auto& [word, mode] : kMonitoringWords) {
        if (data.ListContains("Status.Default.Monitoring", word))
            return mode;
    }
    return MonitoringMode::Off;
}

void ReadFeaturesTable(PrinterModelData& data, ModelCapabilities& model)
{
    data.SelectGroup(ModelDataGroup::Features);
    model.DefaultMonitoring = ReadDefaultMonitoring(data);
    model.DefaultVerifyComplete = data.GetListBits("Status.Default.VerifyComplete", kVerifyCompleteWords);

    const OStringArray displayOptions = data.GetList("Status.Default.DisplayOptions");
    model.DefaultDisplayOptions = displayOptions.IsEmpty()
                                      ? StatusDisplay::kShowWindowOnError | StatusDisplay::kShowIcon
                                      : BitsOfWords(displayOptions, kDisplayOptionWords, WordMatch::IgnoreCase);

    // A network print server can be plugged into either of these ports.
    model.StatusPorts = data.GetListBits("Status.Ports", kStatusPortWords);
    if (model.StatusPorts & (PortBit::kSerial | PortBit::kParallel))
        model.StatusPorts |= PortBit::kTcpIp;

    model.NoVerifyCompletePorts = data.GetListBits("Status.Ports.NoVerifyComplete", kStatusPortWords)
                                  << PortBit::kNoVerifyShift;
    model.DelayedClosePeriod =
        data.GetInt("IO.TCP/IP.DelayedClosePeriod", DriverSettingKeys::kTcpDelayedClosePeriod.Default);
}

void ReadMethodTable(PrinterModelData& data, ModelCapabilities& model)
{
    data.SelectGroup(ModelDataGroup::Method);
    const uint16_t limit = ReadLimit(data, "Copies.Limit");
    model.CopiesLimit = limit != 0 ? limit : ModelCapabilities::kLargestLimit;
}

void ReadFontTable(PrinterModelData& data, ModelCapabilities& model)
{
    data.SelectGroup(ModelDataGroup::Font);
    if (data.GetBool("Download.TrueType")) {
        model.DownloadCapabilities |= DownloadCapability::kTrueType;
        if (data.GetBool("Download.TrueType.SymbolFont"))
            model.DownloadCapabilities |= DownloadCapability::kSymbolFont;
    }
    if (data.GetBool("Download.Bitmap")) {
        model.DownloadCapabilities |=
            DownloadCapability::kBitmap | data.GetListBits("Download.Bitmap.Orientation", kBitmapOrientationWords);
    }
}

void ReadManufacturerTable(PrinterModelData& data, ModelCapabilities& model)
{
    data.SelectGroup(ModelDataGroup::Manufacturer);
    SetFieldText(model.CompanyName, data.GetValue("CompanyName"));
    SetFieldText(model.ProductName, data.GetValue("ProductName"));
    SetFieldText(model.FontsPrefix, data.GetValue("Fonts.Prefix"));
}

void ApplySpecifications(const DriverSettings& settings, ModelCapabilities& model)
{
    model.MinimumWidth = OLength(settings.GetMinimumPageWidth());
    model.MaximumWidth = OLength(settings.GetMaximumPageWidth());
    model.MinimumLength = OLength(settings.GetMinimumPageLength());
    model.MaximumLength = OLength(settings.GetMaximumPageLength());
    model.PrintableWidth = OLength(settings.GetPrintableWidth());
    model.Tracking = static_cast<TrackingAlignment>(settings.GetTracking());

    // The model's other resolutions stay on offer as long as its default does.
    const Resolution resolution{static_cast<uint16_t>(settings.GetXResolution()),
                                static_cast<uint16_t>(settings.GetYResolution())};
    if (resolution != model.Resolutions.front())
        model.Resolutions = {resolution};
}

void ApplyDriverSettings(const DriverSettings& settings, ModelCapabilities& model)
{
    if (settings.GetSpecificationsOverride())
        ApplySpecifications(settings, model);
    if (settings.GetDisableCopiesLimit())
        model.CopiesLimit = ModelCapabilities::kLargestLimit;
}

}  // namespace

ModelCapabilities PrinterModelData::Build()
{
    ModelCapabilities model{};
    ReadModelTable(*this, model);
    ReadDrawingTable(*this, model);
    ReadFeaturesTable(*this, model);
    ReadMethodTable(*this, model);
    ReadFontTable(*this, model);
    ReadManufacturerTable(*this, model);
    // Built under the record cache's lock, which a save of the settings may need while it holds theirs.
    ApplyDriverSettings(DriverSettings(m_registry, DriverSettings::Reading::AsTheyAre), model);
    return model;
}

PrinterSpecifications ReadModelSpecifications(const PrinterInfo& printer)
{
    PrinterModelData data;
    data.Attach(printer.PrinterName, printer.DriverName, printer.FamilyCode, printer.EditionCode);
    ModelCapabilities model{};
    ReadModelTable(data, model);
    return {.XResolution = model.Resolutions.front().X,
            .YResolution = model.Resolutions.front().Y,
            .PrintableWidth = model.PrintableWidth.GetMicrometers(),
            .Tracking = static_cast<int>(model.Tracking),
            .MinimumPageWidth = model.MinimumWidth.GetMicrometers(),
            .MaximumPageWidth = model.MaximumWidth.GetMicrometers(),
            .MinimumPageLength = model.MinimumLength.GetMicrometers(),
            .MaximumPageLength = model.MaximumLength.GetMicrometers()};
}
