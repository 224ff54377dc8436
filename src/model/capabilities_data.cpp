// Builds a model's CapabilitiesData from its Drawing, Method, BarCode, Font and Features tables.
#include "model/capabilities_data.h"

#include "model/barcode/symbologies.h"
#include "model/printer_model_data.h"
#include "model/record_text.h"
#include "platform/win32.h"

#include <utility>

namespace {

constexpr WordBits kLineKeys[] = {{"Line", LineCaps::kLine}, {"Line.Diagonal", LineCaps::kDiagonal}};

constexpr WordBits kLinePens[] = {
    {"Color", LineCaps::kColorPen},
    {"White", LineCaps::kWhitePen},
    {"Inverse", LineCaps::kInversePen},
};

constexpr WordBits kDiagonalPens[] = {
    {"White", LineCaps::kDiagonalWhitePen},
    {"Inverse", LineCaps::kDiagonalInversePen},
};

constexpr WordBits kBoxPens[] = {
    {"Color", BoxCaps::kColorPen},
    {"White", BoxCaps::kWhitePen},
    {"Inverse", BoxCaps::kInversePen},
};

constexpr WordBits kBoxShapes[] = {
    {"Rounded", BoxCaps::kRounded},
    {"Ellipse", BoxCaps::kEllipse},
    {"Circle", BoxCaps::kCircle},
};

constexpr WordBits kFilledBoxShapes[] = {
    {"Rounded", BoxCaps::kFilledRounded},
    {"Ellipse", BoxCaps::kFilledEllipse},
    {"Circle", BoxCaps::kFilledCircle},
};

constexpr WordBits kTransformKeys[] = {
    {"Transform.Mirror", OutputFlags::kMirror},
    {"Transform.Inverse", OutputFlags::kInverse},
};

constexpr WordBits kMethodKeys[] = {
    {"Serialization", MethodCaps::kSerialization},
    {"VariableData", MethodCaps::kVariableData},
    {"StaticFields", MethodCaps::kStaticFields},
    {"Cache.Graphic", MethodCaps::kGraphicCache | MethodCaps::kAnyCache},
    {"Cache.Format", MethodCaps::kFormatCache | MethodCaps::kAnyCache},
    {"TemplateExport", MethodCaps::kTemplateExport},
};

constexpr WordBits kSerializationRollKeys[] = {
    {"Serialization.RolloverExpands", SerializationRollCaps::kRolloverExpands},
    {"Serialization.RollunderContracts", SerializationRollCaps::kRollunderContracts},
};

// PostPrintAction::None has no key: its record stays 0.
constexpr std::pair<PostPrintAction, const char*> kActionKeys[] = {
    {PostPrintAction::Cut, "Action.Cut"},
    {PostPrintAction::Pause, "Action.Pause"},
    {PostPrintAction::CutPause, "Action.CutPause"},
    {PostPrintAction::Dispense, "Action.Dispense"},
    {PostPrintAction::PartialCut, "Action.PartialCut"},
};

constexpr WordBits kActionMethods[] = {
    {"Continuous", ActionMethod::kContinuous}, {"Batch", ActionMethod::kBatch},   {"Interval", ActionMethod::kInterval},
    {"Immediate", ActionMethod::kImmediate},   {"Single", ActionMethod::kSingle},
};

constexpr WordBits kActionRestrictions[] = {
    {"Serialization", MethodCaps::kSerialization},
    {"VariableData", MethodCaps::kVariableData},
    {"StaticPage", MethodCaps::kStaticFields},
    {"TemplateFile", MethodCaps::kTemplateExport},
};

constexpr struct {
    DefaultFontKind Kind;
    const char* Name;
    const char* Size;
    const char* Weight;
} kDefaultFontKeys[] = {
    {DefaultFontKind::Text, "DefaultFont.Text.Name", "DefaultFont.Text.Size", "DefaultFont.Text.Weight"},
    {DefaultFontKind::BarCode, "DefaultFont.BarCode.Name", "DefaultFont.BarCode.Size", "DefaultFont.BarCode.Weight"},
};

CapabilitiesData EmptyCapabilities()
{
    return {
        .size = sizeof(CapabilitiesData),
        .barCodeRecordSize = sizeof(BarCodeCapabilities),
        .barCodeOffset = offsetof(CapabilitiesData, barCodes),
        .barCodeCount = kBarCodeSymbologyCount,
        .outputFlags = OutputFlags::kAlwaysSet,
        .defaultFontCount = kDefaultFontCount,
        .defaultFontRecordSize = sizeof(DefaultFontCaps),
        .defaultFontOffset = offsetof(CapabilitiesData, defaultFonts),
        .actionCount = kPostPrintActionCount,
        .actionRecordSize = sizeof(PostPrintActionCaps),
        .actionOffset = offsetof(CapabilitiesData, actions),
    };
}

void ReadDrawing(PrinterModelData& data, CapabilitiesData& caps)
{
    data.SelectGroup(ModelDataGroup::Drawing);

    caps.lineSupported = data.GetBool("Line");
    caps.lineCaps = data.GetFlagBits(kLineKeys) | data.GetListBits("Line.Pen", kLinePens) |
                    data.GetListBits("Line.Diagonal.Pen", kDiagonalPens);

    caps.boxSupported = data.GetBool("Box");
    caps.boxCaps = BitsIf(caps.boxSupported, BoxCaps::kBox) | data.GetListBits("Box.Pen", kBoxPens) |
                   data.GetListBits("Box.Shape", kBoxShapes) | data.GetListBits("Box.Shape.Filled", kFilledBoxShapes);

    caps.drawLines1D = data.ListContains("BarCode.DrawUnsupported.1D", "Lines");
    caps.drawLines2D = data.ListContains("BarCode.DrawUnsupported.2D", "Lines");
    caps.drawLinesFirst1D = data.GetValue("BarCode.DrawUnsupported.1D").StartsWith("Lines");
    caps.drawLinesFirst2D = data.GetValue("BarCode.DrawUnsupported.2D").StartsWith("Lines");

    caps.outputFlags |= data.GetFlagBits(kTransformKeys);
}

void ReadMethods(PrinterModelData& data, CapabilitiesData& caps)
{
    data.SelectGroup(ModelDataGroup::Method);

    caps.methodCaps = data.GetFlagBits(kMethodKeys);
    if (data.GetBool("StaticGraphics")) {
        const bool restricted = data.ListContains("StaticGraphics.Restrictions", "NoVariableGraphics");
        caps.methodCaps |= restricted ? MethodCaps::kStaticGraphicsOnly : MethodCaps::kStaticGraphics;
    }

    caps.serializationCountLimit = data.GetInt("Serialization.Count.Limit");
    caps.serializationStepLimit = data.GetInt("Serialization.Step.Limit");
    caps.serializationRollCaps = data.GetFlagBits(kSerializationRollKeys);
    caps.outputFlags |= BitsIf(!data.GetBool("Serialization.Copies"), OutputFlags::kNoSerializedCopies);
}

void ReadBarCodes(PrinterModelData& data, CapabilitiesData& caps)
{
    data.SelectGroup(ModelDataGroup::BarCode);
    for (size_t code = 0; code < kBarCodeSymbologyCount; ++code)
        caps.barCodes[code] = ReadBarCodeCapabilities(data, static_cast<BarCodeSymbology>(code));
}

void ReadActions(PrinterModelData& data, CapabilitiesData& caps)
{
    data.SelectGroup(ModelDataGroup::Features);
    for (const auto& [action, key] : kActionKeys) {
        PostPrintActionCaps& record = caps.actions[static_cast<size_t>(action)];
        record.methods = data.GetListBits(key, kActionMethods);
        record.restrictedMethods = data.GetListBits(OString(key) + ".RestrictedMethods", kActionRestrictions);
    }
}

}  // namespace

CapabilitiesData PrinterModelData::BuildCapabilitiesData()
{
    CapabilitiesData caps = EmptyCapabilities();
    ReadDrawing(*this, caps);
    ReadMethods(*this, caps);
    ReadBarCodes(*this, caps);
    caps.defaultFonts = BuildDefaultFonts();
    ReadActions(*this, caps);
    return caps;
}

std::array<DefaultFontCaps, kDefaultFontCount> PrinterModelData::BuildDefaultFonts()
{
    SelectGroup(ModelDataGroup::Font);

    std::array<DefaultFontCaps, kDefaultFontCount> fonts{};
    for (const auto& keys : kDefaultFontKeys) {
        DefaultFontCaps& font = fonts[static_cast<size_t>(keys.Kind)];
        CopyPrinterFontName(font.faceName, m_capabilities.FontsPrefix, GetValue(keys.Name));
        font.size = static_cast<uint16_t>(GetInt(keys.Size));
        font.weight = static_cast<uint16_t>(GetInt(keys.Weight, FW_NORMAL));
    }
    return fonts;
}
