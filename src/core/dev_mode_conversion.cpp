// DrvConvertDevMode and DrvUpgradePrinter, which work on device modes without any user interface.
#include "core/dev_mode_conversion.h"

#include "core/initial_dev_mode.h"
#include "core/printer_access.h"
#include "core/printer_installation.h"
#include "model/printer_model.h"
#include "platform/printer_driver.h"
#include "services/exception_handler.h"
#include "settings/printer_info.h"
#include "settings/printer_info_cache.h"
#include "settings/printer_registry.h"
#include "stock/dev_mode_buffer.h"
#include "stock/dev_mode_parts.h"

#include <cstddef>
#include <cstring>

namespace {

// The public part of one version of Windows.
struct PublicLayout {
    WORD SpecVersion;
    WORD Size;
};

constexpr PublicLayout kLayout351{0x0320, 188};
constexpr WORD kSmallestPublicPart = offsetof(DEVMODEW, dmFields) + sizeof(DEVMODEW::dmFields);

BOOL Fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

BOOL AskForRoom(LONG& size, LONG needed)
{
    size = needed;
    return Fail(ERROR_INSUFFICIENT_BUFFER);
}

BOOL Convert(const DEVMODEW* in, DEVMODEW& out, LONG& size, PublicLayout layout)
{
    if (!in || in->dmSize < kSmallestPublicPart || layout.Size < kSmallestPublicPart)
        return Fail(ERROR_INVALID_PARAMETER);
    const LONG needed = layout.Size + in->dmDriverExtra;
    if (size < needed)
        return AskForRoom(size, needed);

    // Built aside, since `in` and `out` may be one buffer.
    Bytes converted = ToBytes(GetDevModeBytes(*in).first(in->dmSize));
    converted.resize(layout.Size);
    AppendBytes(converted, GetPrivatePart(*in));

    std::memcpy(&out, converted.data(), converted.size());
    out.dmSpecVersion = layout.SpecVersion;
    out.dmSize = layout.Size;
    size = needed;
    return TRUE;
}

BOOL ConvertDevMode(const OString& printerName, const DEVMODEW* in, DEVMODEW* out, LONG* size, DWORD mode)
{
    const LONG fullSize = DevModeBuffer::GetFullSize();
    if (!size)
        return Fail(ERROR_INVALID_PARAMETER);
    if (!out)
        return AskForRoom(*size, fullSize);

    switch (mode) {
    case CDM_CONVERT: return Convert(in, *out, *size, {out->dmSpecVersion, out->dmSize});
    case CDM_CONVERT351: return Convert(in, *out, *size, kLayout351);
    case CDM_DRIVER_DEFAULT:
        if (*size < fullSize)
            return AskForRoom(*size, fullSize);
        GetDriverDefaultDevMode(printerName, out);
        return TRUE;
    default: return FALSE;
    }
}

BOOL UpgradePrinter(const DRIVER_UPGRADE_INFO_1* upgrade, PrinterEventLog& log)
{
    if (!upgrade)
        return Fail(ERROR_INVALID_PARAMETER);
    log.SetPrinterName(upgrade->pPrinterName);
    const UniquePrinter handle = OpenPrinterForAdministration(upgrade->pPrinterName);
    if (!handle)
        return Fail(ERROR_INVALID_PARAMETER);

    PrinterInfo printer(handle.Get());
    const std::unique_ptr<PrinterModel> model = PrinterModel::Create(printer);
    SecureProtectedKeys(model->GetPrinterRegistry());
    RefreshUserDevMode(printer, *model);
    model->ApplyDefaultDriverSettings();
    return TRUE;
}

}  // namespace

void GetDriverDefaultDevMode(const OString& printerName, DEVMODEW* out)
{
    const PrinterRegistry store(printerName);
    if (ReadInitialDevMode(store, out))
        return;
    DevModeBuffer(out).SetDefaults(*PrinterModel::Create(PrinterInfo(printerName)));
    WriteInitialDevMode(store, *out);
}

bool StoreUserDefault(PrinterInfo& printer, const DEVMODEW* devMode)
{
    const bool stored = printer.SetUserDevMode(devMode);
    PrinterInfoCache::Instance().Expire(printer.PrinterName);
    return stored;
}

void RefreshUserDevMode(PrinterInfo& printer, const PrinterModel& model)
{
    DevModeBuffer devMode;
    devMode.CreateDefault(model);
    devMode.Merge(printer.GetDevMode(), model);
    StoreUserDefault(printer, devMode.Get());
}

BOOL WINAPI DrvConvertDevMode(LPWSTR printerName, DEVMODEW* in, DEVMODEW* out, LONG* size, DWORD mode)
{
    return RunGuarded("_DrvConvertDevMode", kReportWithoutUi, FALSE, [&](PrinterEventLog& log) {
        const OString name(printerName);
        log.SetPrinterName(name);
        return ConvertDevMode(name, in, out, size, mode);
    });
}

// The records of all levels begin alike.
BOOL WINAPI DrvUpgradePrinter(DWORD /*level*/, BYTE* upgradeInfo)
{
    return RunGuarded("_DrvUpgradePrinter", kReportWithoutUi, FALSE, [&](PrinterEventLog& log) {
        return UpgradePrinter(reinterpret_cast<const DRIVER_UPGRADE_INFO_1*>(upgradeInfo), log);
    });
}
