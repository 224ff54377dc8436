// prtui: the names of the actions.
#include "core/actions_ids.h"
#include "core/prtui.h"

#include <algorithm>

namespace {

struct ActionName {
    int Id;
    unsigned Text;
};

constexpr ActionName kActionNames[] = {
    {Action::kPrintTestPage, IDS_ACTION_PRINT_TEST_PAGE},
    {Action::kPrintBlankPage, IDS_ACTION_PRINT_BLANK_PAGE},
    {Action::kCut, IDS_ACTION_CUT},
    {Action::kFormFeed, IDS_ACTION_FORM_FEED},
    {Action::kManageCache, IDS_ACTION_MANAGE_CACHE},
    {Action::kClearCache, IDS_ACTION_CLEAR_CACHE},
    {Action::kResetPrinter, IDS_ACTION_RESET_PRINTER},
    {Action::kRestoreFactoryDefaults, IDS_ACTION_RESTORE_FACTORY_DEFAULTS},
    {Action::kCalibrateSensor, IDS_ACTION_CALIBRATE_SENSOR},
    {Action::kPrintStatus, IDS_ACTION_PRINT_STATUS},
    {Action::kEnablePanel, IDS_ACTION_ENABLE_PANEL},
    {Action::kDisablePanel, IDS_ACTION_DISABLE_PANEL},
    {Action::kSaveConfiguration, IDS_ACTION_SAVE_CONFIGURATION},
    {Action::kClearMemory, IDS_ACTION_CLEAR_MEMORY},
    {Action::kSendCommand, IDS_ACTION_SEND_COMMAND},
    {Action::kSetClock, IDS_ACTION_SET_CLOCK},
    {Action::kPrintConfiguration, IDS_ACTION_PRINT_CONFIGURATION},
    {Action::kPrintFileList, IDS_ACTION_PRINT_FILE_LIST},
    {Action::kPrintBarCodeList, IDS_ACTION_PRINT_BAR_CODE_LIST},
    {Action::kPrintFormatList, IDS_ACTION_PRINT_FORMAT_LIST},
    {Action::kPrintGraphicList, IDS_ACTION_PRINT_GRAPHIC_LIST},
    {Action::kPrintNetworkSettings, IDS_ACTION_PRINT_NETWORK_SETTINGS},
    {Action::kPrintWirelessSettings, IDS_ACTION_PRINT_WIRELESS_SETTINGS},
    {Action::kCleanPrintHead, IDS_ACTION_CLEAN_PRINT_HEAD},
    {Action::kCalibrateRibbon, IDS_ACTION_CALIBRATE_RIBBON},
    {Action::kPrintTestPattern, IDS_ACTION_PRINT_TEST_PATTERN},
    {Action::kTestPrintHead, IDS_ACTION_TEST_PRINT_HEAD},
    {Action::kFeedMedia, IDS_ACTION_FEED_MEDIA},
    {Action::kBackFeed, IDS_ACTION_BACK_FEED},
    {Action::kPrintFontList, IDS_ACTION_PRINT_FONT_LIST},
    {Action::kAbortPrinting, IDS_ACTION_ABORT_PRINTING},
    {Action::kSendFile, IDS_ACTION_SEND_FILE},
    {Action::kSerialSetup, IDS_ACTION_SERIAL_SETUP},
    {Action::kUpdateFirmware, IDS_ACTION_UPDATE_FIRMWARE},
    {Action::kNetworkSetup, IDS_ACTION_NETWORK_SETUP},
    {Action::kDumpMode, IDS_ACTION_DUMP_MODE},
    {Action::kSensorSetup, IDS_ACTION_SENSOR_SETUP},
    {Action::kRfidSetup, IDS_ACTION_RFID_SETUP},
    {Action::kCalibrateRfid, IDS_ACTION_CALIBRATE_RFID},
    {Action::kPrinterOptions, IDS_ACTION_PRINTER_OPTIONS},
    {Action::kInstalledFeatures, IDS_ACTION_INSTALLED_FEATURES},
    {Action::kColorSetup, IDS_ACTION_COLOR_SETUP},
    {Action::kRibbonSetup, IDS_ACTION_RIBBON_SETUP},
    {Action::kCutterSetup, IDS_ACTION_CUTTER_SETUP},
    {Action::kDisplaySetup, IDS_ACTION_DISPLAY_SETUP},
    {Action::kResetCounters, IDS_ACTION_RESET_COUNTERS},
    {Action::kManageFiles, IDS_ACTION_MANAGE_FILES},
    {Action::kDeleteFile, IDS_ACTION_DELETE_FILE},
    {Action::kRunProgram, IDS_ACTION_RUN_PROGRAM},
    {Action::kFontSettings, IDS_ACTION_FONT_SETTINGS},
};

}  // namespace

OString prtui::GetActionName(int action)
{
    const auto name = std::ranges::find(kActionNames, action, &ActionName::Id);
    return name == std::end(kActionNames) ? OString() : LoadString(name->Text);
}
