// The two exported functions through which the common property sheet calls the driver. From INIT to DESTROY a
// sheet's UserData owns its UI object.
#include "core/document_dev_mode.h"
#include "core/printer_access.h"
#include "core/prtui.h"
#include "core/window_names.h"
#include "platform/printer_driver.h"
#include "services/exception_handler.h"
#include "services/module.h"
#include "services/paths.h"
#include "toolkit/named_window.h"

#include <memory>
#include <utility>

namespace {

bool IsHostTheShell()
{
    return GetFileNamePart(GetProgramPath()).MakeLower().Contains("explorer.exe");
}

// Some spoolers pass no handle; the name decides then.
std::unique_ptr<prtui> OpenDriverUI(HANDLE printer, const wchar_t* printerName, const DEVMODEW* input, uint32_t flags)
{
    std::unique_ptr<prtui> driverUI = CreateDriverUI();
    if (printer)
        driverUI->Open(printer, input, flags);
    else
        driverUI->OpenByName(printerName, input, flags);
    return driverUI;
}

LONG StartSheet(std::unique_ptr<prtui> driverUI, LONG (prtui::*init)(PROPSHEETUI_INFO&), PROPSHEETUI_INFO& info)
{
    const LONG result = ((*driverUI).*init)(info);
    info.UserData = reinterpret_cast<ULONG_PTR>(driverUI.release());
    return result;
}

// The reasons after INIT, which both kinds of sheet answer alike.
LONG ServeOpenSheet(PROPSHEETUI_INFO& info, LPARAM lParam, wchar_t* title, const DOCUMENTPROPERTYHEADER* document)
{
    const auto driverUI = reinterpret_cast<prtui*>(info.UserData);
    switch (info.Reason) {
    case PROPSHEETUI_REASON_GET_INFO_HEADER:
        return driverUI ? driverUI->FillInfoHeader(*reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(lParam), title)
                        : SheetAnswer::kFailed;
    case PROPSHEETUI_REASON_SET_RESULT:
        return driverUI ? driverUI->SetResult(info, *reinterpret_cast<SETRESULT_INFO*>(lParam), document)
                        : SheetAnswer::kFailed;
    case PROPSHEETUI_REASON_DESTROY: {
        const std::unique_ptr<prtui> closing(driverUI);
        info.UserData = 0;
        return closing ? SheetAnswer::kHandled : SheetAnswer::kFailed;
    }
    default: return SheetAnswer::kHandled;
    }
}

LONG ServeDocumentSheet(PROPSHEETUI_INFO& info, LPARAM lParam)
{
    const auto header = reinterpret_cast<const DOCUMENTPROPERTYHEADER*>(info.lParamInit);
    if (!header)
        return SheetAnswer::kNoHeader;
    if (info.Reason != PROPSHEETUI_REASON_INIT)
        return ServeOpenSheet(info, lParam, header->pszPrinterName, header);

    const uint32_t flags = header->fMode | (IsHostTheShell() ? OpenFlag::kFromShell : 0);
    return StartSheet(OpenDriverUI(header->hPrinter, header->pszPrinterName, header->pdmIn, flags),
                      &prtui::InitDocumentSheet, info);
}

LONG ServeDeviceSheet(PROPSHEETUI_INFO& info, LPARAM lParam)
{
    const auto header = reinterpret_cast<const DEVICEPROPERTYHEADER*>(info.lParamInit);
    if (!header)
        return SheetAnswer::kFailed;
    if (info.Reason == PROPSHEETUI_REASON_INIT) {
        constexpr uint32_t kFlags = OpenFlag::kDeviceSheet | OpenFlag::kFromShell;
        return StartSheet(OpenDriverUI(header->hPrinter, header->pszPrinterName, nullptr, kFlags),
                          &prtui::InitDeviceSheet, info);
    }
    if (info.Reason == PROPSHEETUI_REASON_DESTROY && info.UserData)
        UnregisterNamedWindow(PropertiesWindowName(reinterpret_cast<prtui*>(info.UserData)->GetPrinterName()));
    return ServeOpenSheet(info, lParam, header->pszPrinterName, nullptr);
}

LONG AnswerWithoutSheet(DOCUMENTPROPERTYHEADER* header, PrinterEventLog& log)
{
    if (!header)
        return SheetAnswer::kNoHeader;
    if (header->fMode == 0 || !header->pdmOut) {
        header->cbOut = DevModeBuffer::GetFullSize();
        return DevModeBuffer::GetFullSize();
    }

    const PrinterInfo printer = ReadCallersPrinter(header->hPrinter, header->pszPrinterName);
    log.SetPrinterName(printer.PrinterName);
    const DevModeBuffer devMode = BuildDocumentDevMode(printer, header->pdmIn, header->fMode);
    if (header->fMode & DM_OUT_BUFFER)
        devMode.CopyTo(header->pdmOut);
    return SheetAnswer::kHandled;
}

}  // namespace

LONG WINAPI DrvDocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam)
{
    constexpr char kFrameName[] = "_DrvDocumentPropertySheets";
    if (info)
        return RunGuarded(kFrameName, kReportInMessageBox, SheetAnswer::kFailed,
                          [&] { return ServeDocumentSheet(*info, lParam); });
    return RunGuarded(kFrameName, kReportWithoutUi, SheetAnswer::kFailed, [&](PrinterEventLog& log) {
        return AnswerWithoutSheet(reinterpret_cast<DOCUMENTPROPERTYHEADER*>(lParam), log);
    });
}

LONG WINAPI DrvDevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam)
{
    return RunGuarded("_DrvDevicePropertySheets", kReportInMessageBox, SheetAnswer::kFailed,
                      [&] { return info ? ServeDeviceSheet(*info, lParam) : SheetAnswer::kFailed; });
}
