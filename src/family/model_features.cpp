// The family's keys in the model data.
#include "family/model_features.h"

#include "foundation/length.h"
#include "model/printer_model.h"

namespace {

// Answers questions about a model by looking up keys in two sections of its data, without keeping
// anything between calls. Yes-or-no features share one lookup that defaults to false, and speeds
// go through one parser that turns text into micrometres per second. The block validation and the
// command writers build on these answers.
constexpr char kModelSection[] = "Model";
constexpr char kFeaturesSection[] = "Features";

OString GetCommandClass(const PrinterModel& model)
{
    return model.GetString(kModelSection, "~CommandClass");
}

bool HasPrintMethod(const PrinterModel& model, const char* method)
{
    return model.GetList(kModelSection, "~PrintMethod", method);
}

bool HasFeature(const PrinterModel& model, const char* key)
{
    return model.GetBool(kFeaturesSection, key, false);
}

// "100 mm/sec" is cut to "100 mm" and gives 100000. "4/sec" leaves "4", which has no unit and so
// becomes "4 in", or 101600. Text without "/sec" gives 0.
int32_t ParseSpeed(const OString& text)
{
    const int end = text.Find("/sec");
    if (end == kNotFound)
        return 0;
    OString distance = text.Left(end);
    if (OLength::SplitNumberAndUnit(distance).Unit.IsEmpty())
        distance += " in";
    return OLength::Parse(distance).GetMicrometers();
}

}  // namespace

// The command class has to match exactly, so with a missing or different class both this and
// IsKevo2 are false.
bool IsKevo1(const PrinterModel& model)
{
    return GetCommandClass(model) == "KEVO1";
}

bool IsKevo2(const PrinterModel& model)
{
    return GetCommandClass(model) == "KEVO2";
}

bool SupportsDirectThermal(const PrinterModel& model)
{
    return HasPrintMethod(model, "DT");
}

bool SupportsThermalTransfer(const PrinterModel& model)
{
    return HasPrintMethod(model, "TT");
}

bool HasGapSensor(const PrinterModel& model)
{
    return HasFeature(model, "~Sensor.Gap");
}

bool HasMarkSensor(const PrinterModel& model)
{
    return HasFeature(model, "~Sensor.Mark");
}

bool HasCutter(const PrinterModel& model)
{
    return HasFeature(model, "~Cutter");
}

// The command key alone is not enough: without a cutter the answer is no.
bool HasPartialCut(const PrinterModel& model)
{
    return HasCutter(model) && HasFeature(model, "~Command.PartialCut");
}

bool HasShiftCommand(const PrinterModel& model)
{
    return HasFeature(model, "~Command.Shift");
}

bool HasDiagnosticCommand(const PrinterModel& model)
{
    return HasFeature(model, "~Command.Diagnostic");
}

int32_t GetDefaultPrintSpeed(const PrinterModel& model)
{
    return ParseSpeed(model.GetString(kModelSection, "~Speeds.Print.Default"));
}

// Keeps the order of the model data and one entry per text, so a text that cannot be read stays in
// the list as 0.
std::vector<int32_t> GetPrintSpeeds(const PrinterModel& model)
{
    std::vector<int32_t> speeds;
    for (const OString& text : model.GetStringArray(kModelSection, "~Speeds.Print"))
        speeds.push_back(ParseSpeed(text));
    return speeds;
}

// Takes the first entry without comparing, so the model data must list the speeds in ascending
// order. The block validation uses this and the maximum as the bounds of a clamp.
int32_t GetMinimumPrintSpeed(const PrinterModel& model)
{
    const std::vector<int32_t> speeds = GetPrintSpeeds(model);
    return speeds.empty() ? GetDefaultPrintSpeed(model) : speeds.front();
}

int32_t GetMaximumPrintSpeed(const PrinterModel& model)
{
    const std::vector<int32_t> speeds = GetPrintSpeeds(model);
    // The default also covers an empty list, where back() would be undefined.
    return speeds.empty() ? GetDefaultPrintSpeed(model) : speeds.back();
}

OStringArray GetDownloadDrives(const PrinterModel& model)
{
    return model.GetStringArray(kFeaturesSection, "~Download.Drives");
}
