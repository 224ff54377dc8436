// The numbered commands of the driver, which pages and automation callers run through prtui::DoAction.
#pragma once

// Bits of prtui::GetActionFlags.
namespace ActionFlag {
inline constexpr unsigned kAvailable = 0x01;        // nothing runs without it
inline constexpr unsigned kOpensWindow = 0x02;      // menus add "..." to the name
inline constexpr unsigned kChangesSettings = 0x10;  // a restricted user is refused
inline constexpr unsigned kNeedsConnection = 0x20;  // a page connects to the printer first

inline constexpr unsigned kSettingsDialog = kAvailable | kOpensWindow | kChangesSettings;
}  // namespace ActionFlag

// Automation callers know these numbers. The core has names for all families' actions; a family enables its own.
namespace Action {
enum : int {
    kPrintTestPage = 1,
    kPrintBlankPage = 2,
    kCut = 3,
    kFormFeed = 4,
    kManageCache = 5,
    kClearCache = 6,
    kResetPrinter = 7,
    kRestoreFactoryDefaults = 8,
    kCalibrateSensor = 9,
    kPrintStatus = 10,
    kEnablePanel = 11,
    kDisablePanel = 12,
    kSaveConfiguration = 13,
    kStatusMonitoring = 14,
    kClearMemory = 15,
    kSendCommand = 16,
    kSetClock = 17,
    kPrintConfiguration = 18,
    kPrintFileList = 19,
    kPrintBarCodeList = 20,
    kPrintFormatList = 21,
    kPrintGraphicList = 22,
    kPrintNetworkSettings = 23,
    kPrintWirelessSettings = 24,
    kCleanPrintHead = 25,
    kCalibrateRibbon = 26,

    kLastAutomated = 999,  // those that follow can be run from pages only

    kPrintTestPattern = 1001,
    kTestPrintHead = 1002,
    kFeedMedia = 1003,
    kBackFeed = 1004,
    kPrintFontList = 1005,
    kAbortPrinting = 1006,
    kSendFile = 1007,
    kSerialSetup = 1008,
    kUpdateFirmware = 1009,
    kNetworkSetup = 1010,
    kDumpMode = 1011,
    kSensorSetup = 1012,
    kRfidSetup = 1013,
    kCalibrateRfid = 1014,
    kAdministration = 1015,
    kPrinterOptions = 1016,
    kInstalledFeatures = 1017,
    kColorSetup = 1018,
    kRibbonSetup = 1019,
    kCutterSetup = 1020,
    kDisplaySetup = 1021,
    kResetCounters = 1022,
    kManageFiles = 1023,
    kDeleteFile = 1024,
    kRunProgram = 1025,
    kFontSettings = 1026,
    kLogging = 1027,
};
}  // namespace Action
