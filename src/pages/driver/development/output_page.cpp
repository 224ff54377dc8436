// The output page of the development sheet.
#include "pages/driver/development/output_page.h"

#include "core/page_entries.h"
#include "pages/driver/development/output_page_ids.h"
#include "pages/driver/development/stored_switches.h"

const PageEntry kDevelopmentOutputPage{"*:DEVELOPMENT/OUTPUT", PageProc<ppDevelopmentOutput>};

namespace {

constexpr const char* kOutputPortKey = "Global:Development/TCP Port";
constexpr const char* kOutputAddressKey = "Global:Development/TCP IP";
constexpr const char* kApiStopKey = "Debug:API Stop";

constexpr int kDefaultOutputPort = 4444;
constexpr const char* kDefaultOutputAddress = "127.0.0.1";
constexpr int kLongestOutputAddress = 79;

constexpr StoredSwitch kOutputSwitches[] = {
    {IDC_LOG_API_ENTRY, "Debug:Log API Entry"},
    {IDC_LOG_API_PARAMETERS, "Debug:Log API Parameters"},
    {IDC_SKIP_BIT_BLIT, "Debug:Skip API BitBlit"},
    {IDC_SKIP_STRETCH_BLIT, "Debug:Skip API StretchBlit"},
    {IDC_SKIP_COPY_BITS, "Debug:Skip API CopyBits"},
    {IDC_SKIP_FILL_PATH, "Debug:Skip API FillPath"},
    {IDC_SKIP_STROKE_PATH, "Debug:Skip API StrokePath"},
    {IDC_SKIP_STROKE_AND_FILL_PATH, "Debug:Skip API StrokeAndFillPath"},
    {IDC_SKIP_TEXT_OUT, "Debug:Skip API TextOut"},
    {IDC_SKIP_OUTPUT, "Debug:Skip API Output"},
    {IDC_SAVE_BITMAPS, "Debug:API SaveBitmaps"},
};

}  // namespace

void ppDevelopmentOutput::UpdateControls(bool all)
{
    if (!all)
        return;
    const PrinterRegistry& store = GetRegistry();
    SetControlText(IDC_OUTPUT_PORT, OString(store.GetDWord(kOutputPortKey, kDefaultOutputPort)));
    SetTextLimit(IDC_OUTPUT_ADDRESS, kLongestOutputAddress);
    SetControlText(IDC_OUTPUT_ADDRESS,
                   store.GetString(kOutputAddressKey, kDefaultOutputAddress).Left(kLongestOutputAddress));
    ShowStoredSwitches(*this, kOutputSwitches);
    SetControlText(IDC_API_STOP, OString(store.GetDWord(kApiStopKey, 0)));
}

void ppDevelopmentOutput::Apply()
{
    const PrinterRegistry& store = GetRegistry();
    store.SetDWord(kOutputPortKey, GetControlInt(IDC_OUTPUT_PORT));
    store.SetString(kOutputAddressKey, GetControlText(IDC_OUTPUT_ADDRESS).Left(kLongestOutputAddress));
    StoreSwitches(*this, kOutputSwitches);
    store.SetDWord(kApiStopKey, GetControlInt(IDC_API_STOP));
    prtpage::Apply();
}
