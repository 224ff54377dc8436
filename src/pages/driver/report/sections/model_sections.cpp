// What the printer model can do, and who makes it.
#include "pages/driver/report/sections/sections.h"

#include "core/common_ids.h"
#include "core/locale_ids.h"
#include "foundation/fixed_text.h"
#include "model/capabilities_data.h"
#include "model/driver_info.h"
#include "model/printer_model.h"
#include "pages/driver/driver_ids.h"
#include "pages/driver/report/sections/section_values.h"
#include "pages/driver/report/sections/sections_ids.h"
#include "pages/driver/report/version_report.h"
#include "settings/driver_settings.h"

namespace {

constexpr NamedBit kLinePens[] = {
    {LineCaps::kWhitePen, IDS_PEN_WHITE},
    {LineCaps::kInversePen, IDS_PEN_INVERSE},
    {LineCaps::kColorPen, IDS_REPORT_COLOR},
};

constexpr NamedBit kDiagonalPens[] = {
    {LineCaps::kDiagonal, IDS_BLACK},
    {LineCaps::kDiagonalWhitePen, IDS_PEN_WHITE},
    {LineCaps::kDiagonalInversePen, IDS_PEN_INVERSE},
};

constexpr NamedBit kBoxStyles[] = {
    {BoxCaps::kWhitePen, IDS_PEN_WHITE},
    {BoxCaps::kInversePen, IDS_PEN_INVERSE},
    {BoxCaps::kColorPen, IDS_REPORT_COLOR},
    {BoxCaps::kRounded, IDS_BOX_ROUNDED},
};

int NameSupport(bool supported)
{
    return supported ? IDS_SUPPORTED : IDS_NOT_SUPPORTED;
}

ULocaleString NameTracking(TrackingAlignment tracking)
{
    switch (tracking) {
    case TrackingAlignment::Right: return IDS_TRACKING_RIGHT;
    case TrackingAlignment::Left: return IDS_TRACKING_LEFT;
    case TrackingAlignment::Center: return IDS_TRACKING_CENTER;
    default: return "";
    }
}

int NameStaticDataSupport(uint16_t methods)
{
    if (methods & MethodCaps::kStaticFields)
        return IDS_SUPPORTED;
    if (methods & MethodCaps::kStaticGraphics)
        return IDS_STATIC_AS_GRAPHICS;
    return methods & MethodCaps::kStaticGraphicsOnly ? IDS_STATIC_AS_ONLY_GRAPHICS : IDS_NOT_SUPPORTED;
}

void AddAmount(ppVersion& page, int label, int amount, int unit)
{
    page.AddLabelValue(label, OString(amount) + " " + page.LoadString(unit));
}

void ReportStockLimits(ppVersion& page, const PrinterModel& model)
{
    const auto addLength = [&](int label, OLength length) {
        page.AddLabelValue(label, page.FormatLength(length.GetMicrometers()));
    };
    addLength(IDS_REPORT_MINIMUM_WIDTH, model.GetMinimumStockWidth());
    addLength(IDS_REPORT_MINIMUM_HEIGHT, model.GetMinimumStockHeight());
    addLength(IDS_REPORT_MAXIMUM_WIDTH, model.GetMaximumStockWidth());
    addLength(IDS_REPORT_MAXIMUM_HEIGHT, model.GetMaximumStockHeight());
    addLength(IDS_REPORT_PRINTABLE_WIDTH, model.GetPrintableWidth());
    addLength(IDS_REPORT_UNPRINTABLE_WIDTH, model.GetUnprintableWidth());
}

void ReportImaging(ppVersion& page, const PrinterModel& model)
{
    const int mapResolution = model.GetMapResolution() != 0 ? model.GetMapResolution() : model.GetResolutionY();
    AddAmount(page, IDS_REPORT_HORIZONTAL_RESOLUTION, model.GetResolutionX(), IDS_UNIT_DOTS_PER_INCH);
    AddAmount(page, IDS_REPORT_VERTICAL_RESOLUTION, model.GetResolutionY(), IDS_UNIT_DOTS_PER_INCH);
    AddAmount(page, IDS_REPORT_MAP_RESOLUTION, mapResolution, IDS_UNIT_DOTS_PER_INCH);
    page.AddLabelValue(IDS_REPORT_MIRRORING, NameSupport(model.HasMirrorSupport()));
    page.AddLabelValue(IDS_REPORT_INVERTING, NameSupport(model.HasInverseSupport()));
    page.AddLabelValue(IDS_REPORT_COLOR,
                       model.HasColorMode(ColorMode::kAny) ? OString("CMYK") : page.LoadString(IDS_MONOCHROME));
}

void ReportSpecifications(ppVersion& page)
{
    OString heading = page.LoadString(IDS_HEADING_SPECIFICATIONS);
    if (DriverSettings(page.GetRegistry()).GetSpecificationsOverride())
        heading += " " + page.LoadString(IDS_HEADING_OVERRIDDEN);

    const PrinterModel& model = page.GetModel();
    page.AddHeading(heading);
    page.AddLabelValue(IDS_REPORT_TRACKING, NameTracking(model.GetStockTracking()));
    page.AddLabelValue(IDS_REPORT_ORIENTATION, IDS_ROTATION_0 + model.GetTransformOrientation());
    ReportStockLimits(page, model);
    ReportImaging(page, model);
}

// A printer that draws a shape at all draws it in black.
OString ListDrawingStyles(ppVersion& page, uint16_t capabilities, std::span<const NamedBit> styles)
{
    if (capabilities == 0)
        return page.LoadString(IDS_NOT_SUPPORTED);
    OStringArray names = NameSetBits(page, capabilities, styles);
    names.InsertAt(0, page.LoadString(IDS_BLACK));
    return names.Join(",");
}

void ReportDrawing(ppVersion& page)
{
    const uint16_t lines = page.GetCapabilities().lineCaps;
    const uint16_t boxes = page.GetCapabilities().boxCaps;
    const int lineThickness = page.GetModel().GetLineThicknessMaximum();
    const int boxThickness = page.GetModel().GetBoxThicknessMaximum();

    page.AddHeading(IDS_HEADING_DRAWING);
    page.AddLabelValue(IDS_REPORT_LINES, ListDrawingStyles(page, lines, kLinePens));
    if (lines != 0 && lineThickness != 0)
        AddAmount(page, IDS_REPORT_LINE_THICKNESS, lineThickness, IDS_REPORT_DOTS);
    page.AddLabelValueIfAny(IDS_REPORT_DIAGONAL_LINES, NameSetBits(page, lines, kDiagonalPens).Join(","));

    page.AddLabelValue(IDS_REPORT_BOXES, ListDrawingStyles(page, boxes, kBoxStyles));
    if (boxes != 0 && boxThickness != 0)
        AddAmount(page, IDS_REPORT_BOX_THICKNESS, boxThickness, IDS_REPORT_DOTS);
    page.AddLabelValue(IDS_REPORT_CIRCLES, NameSupport(boxes & BoxCaps::kCircle));
    page.AddLabelValue(IDS_REPORT_ELLIPSES, NameSupport(boxes & BoxCaps::kEllipse));
}

void ReportPrintMethods(ppVersion& page)
{
    const uint16_t methods = page.GetCapabilities().methodCaps;
    page.AddHeading(IDS_HEADING_PRINT_METHODS);
    page.AddLabelValue(IDS_REPORT_COPIES_LIMIT, OString(page.GetModel().DeviceCapabilities(DC_COPIES)));
    page.AddLabelValue(IDS_REPORT_SERIALIZATION, NameSupport(methods & MethodCaps::kSerialization));
    page.AddLabelValue(IDS_REPORT_VARIABLE_DATA, NameSupport(methods & MethodCaps::kVariableData));
    page.AddLabelValue(IDS_REPORT_STATIC_DATA, NameStaticDataSupport(methods));
    page.AddLabelValue(IDS_REPORT_GRAPHIC_CACHE, NameSupport(methods & MethodCaps::kGraphicCache));
    page.AddLabelValue(IDS_REPORT_FORMAT_CACHE, NameSupport(methods & MethodCaps::kFormatCache));
    page.AddLabelValue(IDS_REPORT_TEMPLATE_EXPORT, NameSupport(methods & MethodCaps::kTemplateExport));
}

}  // namespace

void ReportModelCapabilities(ppVersion& page)
{
    ReportSpecifications(page);
    ReportDrawing(page);
    ReportPrintMethods(page);
}

void ReportModelManufacturer(ppVersion& page)
{
    const DriverInfo& driver = page.GetModel().GetDriverInfo();
    const ManufacturerInfo& maker = page.GetModel().ManufacturerInfo();
    page.AddHeading(IDS_HEADING_MODEL_DATA);
    page.AddLabelValue(IDS_REPORT_MODEL_DATA_VERSION, OString(driver.infoMajor) + "." + OString(driver.infoMinor));
    page.AddLabelValue(IDS_REPORT_MODEL_COMPANY, TextOfField(maker.companyName));
    page.AddLabelValue(IDS_REPORT_EDITION_OWNER, TextOfField(maker.manufacturerName));
    page.AddLabelValue(IDS_REPORT_EDITION_CODE, TextOfField(maker.editionCode));
    page.AddLabelValue(IDS_REPORT_MODEL_CODE, TextOfField(driver.modelCode));
}
