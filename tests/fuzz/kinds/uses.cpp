#include "fuzz/kinds/uses.h"

#include "core/page/activation_context.h"
#include "core/page/prtpage.h"
#include "fuzz/engine/guarded_heap.h"
#include "fuzz/engine/unattended_desktop.h"
#include "fuzz/kinds/furnished_printers.h"
#include "platform/printer_driver.h"

namespace {

constexpr size_t kNameSize = 64 * sizeof(wchar_t);
constexpr size_t kBinNameSize = 24 * sizeof(wchar_t);

// The capabilities that are lists, and the size of an item.
constexpr std::pair<WORD, size_t> kLists[] = {
    {DC_PAPERS, sizeof(WORD)},   {DC_PAPERSIZE, sizeof(POINT)}, {DC_PAPERNAMES, kNameSize},
    {DC_BINS, sizeof(WORD)},     {DC_BINNAMES, kBinNameSize},   {DC_ENUMRESOLUTIONS, sizeof(POINT)},
    {DC_PERSONALITY, kNameSize},
};
constexpr WORD kNumbers[] = {DC_FIELDS, DC_COPIES, DC_MINEXTENT, DC_MAXEXTENT, DC_SIZE, DC_EXTRA, DC_COLORDEVICE};

// The header of a call for a device mode, and what it points to.
struct DocumentCall {
    DocumentCall(const std::wstring& printer, DEVMODEW* input, DWORD mode)
        : Name(printer), Printer(OpenInstalledPrinter(printer)), Output(std::string(DevModeBuffer::GetFullSize(), '\0'))
    {
        Header.cbSize = sizeof Header;
        Header.hPrinter = Printer.Get();
        Header.pszPrinterName = Name.data();
        Header.pdmIn = input;
        Header.pdmOut = reinterpret_cast<DEVMODEW*>(Output.Data());
        Header.fMode = mode | DM_OUT_BUFFER | (input ? DM_IN_BUFFER : 0);
    }

    std::wstring Name;
    UniquePrinter Printer;
    GuardedBytes Output;
    DOCUMENTPROPERTYHEADER Header{};
};

}  // namespace

void QueryCapabilities(const std::wstring& printer, DEVMODEW* devMode)
{
    std::wstring name = printer;
    const UniquePrinter handle = OpenInstalledPrinter(name);
    const auto ask = [&](WORD capability, void* output) {
        return DrvDeviceCapabilities(handle.Get(), name.data(), capability, output, devMode);
    };
    for (const WORD capability : kNumbers)
        ask(capability, nullptr);
    for (const auto& [capability, itemSize] : kLists)
        ask(capability, GuardedBytes(std::string(ask(capability, nullptr) * itemSize, '\0')).Data());
}

std::string MergedDevMode(const std::wstring& printer, DEVMODEW* input)
{
    DocumentCall call(printer, input, 0);
    DrvDocumentPropertySheets(nullptr, reinterpret_cast<LPARAM>(&call.Header));
    return std::string(AsText(call.Output.Span()));
}

void ShowPreferences(const FuzzCase& fuzzCase, DEVMODEW* input)
{
    if (!fuzzCase.ClickSeed)
        return;
    DocumentCall call(fuzzCase.Printer, input, DM_IN_PROMPT);
    UnattendedDesktop(fuzzCase.ClickSeed).ShowDriverSheet(DrvDocumentPropertySheets, &call.Header);
}

void ShowProperties(const FuzzCase& fuzzCase)
{
    if (!fuzzCase.ClickSeed)
        return;
    std::wstring name = fuzzCase.Printer;
    const UniquePrinter handle = OpenInstalledPrinter(name);
    DEVICEPROPERTYHEADER header{.cbSize = sizeof header, .hPrinter = handle.Get(), .pszPrinterName = name.data()};
    UnattendedDesktop(fuzzCase.ClickSeed).ShowDriverSheet(DrvDevicePropertySheets, &header);
}

void RunActions(const FuzzCase& fuzzCase, std::initializer_list<int> actions)
{
    if (!fuzzCase.ClickSeed)
        return;
    const UnattendedDesktop desktop(fuzzCase.ClickSeed);
    const ActivationContextGuard context;
    const std::unique_ptr<prtui> ui = OpenPrinterUI(fuzzCase.Printer);
    prtpage page(*ui, nullptr);
    for (const int action : actions) {
        if (ui->GetActionFlags(page, action) & ActionFlag::kAvailable)
            ui->DoAction(page, action);
    }
}

void UseStoredSettings(const FuzzCase& fuzzCase)
{
    QueryCapabilities(fuzzCase.Printer);
    GuardedBytes devMode(MergedDevMode(fuzzCase.Printer));
    MergedDevMode(fuzzCase.Printer, reinterpret_cast<DEVMODEW*>(devMode.Data()));
    std::ignore = ExportedDocument(*OpenPrinterUI(fuzzCase.Printer));

    // One group of windows for each case keeps the cases short.
    enum Windows { kPreferences, kProperties, kActions, kGroupCount };
    switch (fuzzCase.ClickSeed % kGroupCount) {
    case kPreferences: return ShowPreferences(fuzzCase);
    case kProperties: return ShowProperties(fuzzCase);
    case kActions:
        return RunActions(fuzzCase, {Action::kPrintTestPage, Action::kStatusMonitoring, Action::kAdministration,
                                     Action::kFontSettings, Action::kLogging, Action::kColorSetup,
                                     Action::kPrinterOptions, Action::kInstalledFeatures, Action::kSendCommand});
    }
}
