// DrvDeviceCapabilities: the model's answers to applications, with the paper sources in the user's language.
#include "core/device_capabilities_ids.h"
#include "core/page/prtlocale.h"
#include "core/printer_access.h"
#include "foundation/fixed_text.h"
#include "model/printer_model.h"
#include "platform/printer_driver.h"
#include "services/exception_handler.h"
#include "stock/dev_mode_buffer.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// A name of full length has no terminator.
using BinNameSlot = std::array<wchar_t, 24>;

struct BinName {
    const char* ModelName;
    unsigned Text;
};

constexpr BinName kBinNames[] = {
    {"Continuous Roll", IDS_BIN_CONTINUOUS_ROLL},
    {"Tray", IDS_BIN_TRAY},
    {"Upper Tray", IDS_BIN_UPPER_TRAY},
    {"Lower Tray", IDS_BIN_LOWER_TRAY},
    {"Middle Tray", IDS_BIN_MIDDLE_TRAY},
    {"Manual Feed", IDS_BIN_MANUAL_FEED},
    {"Tractor Feed", IDS_BIN_TRACTOR_FEED},
    {"Automatic", IDS_BIN_AUTOMATIC},
    {"Cartridge", IDS_BIN_CARTRIDGE},
    {"Envelope", IDS_BIN_ENVELOPE},
};

void TranslateBinNames(std::span<BinNameSlot> slots, const PrinterModel& model)
{
    prtlocale locale;
    locale.SetModel(&model);
    for (BinNameSlot& slot : slots) {
        const OString name = TextOfField(slot);
        const auto bin =
            std::ranges::find_if(kBinNames, [&](const BinName& row) { return name.EqualsNoCase(row.ModelName); });
        const OString text = bin == std::end(kBinNames) ? OString() : locale.LoadString(bin->Text);
        WideStringCopyPadded(slot.data(), text.WideStr(), slot.size());
    }
}

int AnswerForDevMode(const PrinterModel& model, WORD capability, void* output, const DEVMODEW* input)
{
    DevModeBuffer devMode;
    devMode.CreateDefault(model);
    devMode.Merge(input, model);
    return model.DeviceCapabilities(capability, output, devMode.Get());
}

int Answer(const PrinterModel& model, WORD capability, void* output, const DEVMODEW* input)
{
    switch (capability) {
    case DC_SIZE:
    case DC_EXTRA:
    case DC_VERSION:
    case DC_DRIVER: return AnswerForDevMode(model, capability, output, input);
    case DC_BINNAMES: {
        const int count = AnswerForDevMode(model, capability, output, input);
        if (output && count > 0)
            TranslateBinNames({static_cast<BinNameSlot*>(output), static_cast<size_t>(count)}, model);
        return count;
    }
    default: return model.DeviceCapabilities(capability, output);
    }
}

}  // namespace

DWORD WINAPI DrvDeviceCapabilities(HANDLE printer, LPWSTR deviceName, WORD capability, void* output, DEVMODEW* devMode)
{
    return RunGuarded<DWORD>("_DrvDeviceCapabilities", kReportWithoutUi, GDI_ERROR, [&](PrinterEventLog& log) {
        const std::unique_ptr<PrinterModel> model = PrinterModel::Create(ReadCallersPrinter(printer, deviceName));
        log.SetPrinterName(model->GetPrinterName());
        return Answer(*model, capability, output, devMode);
    });
}
