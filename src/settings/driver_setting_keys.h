// The named driver settings: key below "Settings:", type and default of each.
#pragma once

template <typename T>
struct DriverSetting {
    const char* Key;
    T Default;
};

namespace DriverSettingKeys {

using Flag = DriverSetting<bool>;
using Number = DriverSetting<int>;
using Text = DriverSetting<const char*>;

inline constexpr Text kFunctionCharacter{"Function Character", "^"};
inline constexpr Flag kDisableCopiesLimit{"Disable Copies Limit", false};
inline constexpr Flag kDisableUserDefinedPaperSize{"Disable User Defined PaperSize", false};
inline constexpr Flag kDataFontsOfficeCompatibility{"Data Fonts/Office Compatibility", true};
inline constexpr Flag kUtilityPrinterCommands{"Fonts/Utility:: Printer Commands", false};  // "::" is one colon
inline constexpr Number kTcpDelayedClosePeriod{"TCP Port Delayed Close Period", 1000};

inline constexpr Flag kSpecificationsOverride{"Specifications/Override", false};
inline constexpr Number kXResolution{"Specifications/X Resolution", 0};
inline constexpr Number kYResolution{"Specifications/Y Resolution", 0};
inline constexpr Number kPrintableWidth{"Specifications/Printable Width", 0};
inline constexpr Number kTracking{"Specifications/Tracking", 0};
inline constexpr Number kMinimumPageWidth{"Specifications/Minimum Page Width", 0};
inline constexpr Number kMaximumPageWidth{"Specifications/Maximum Page Width", 0};
inline constexpr Number kMinimumPageLength{"Specifications/Minimum Page Length", 0};
inline constexpr Number kMaximumPageLength{"Specifications/Maximum Page Length", 0};

inline constexpr Flag kLogging{"Logging/Logging", false};
inline constexpr Flag kLoggingOverwriteFiles{"Logging/Overwrite Files", false};
inline constexpr Flag kPrintCodeRecording{"Logging/Print Code Recording", false};
inline constexpr Text kLoggingDirectory{"Logging/Directory", ""};

inline constexpr Number kStatusMonitoringMode{"Status/Status Monitoring Mode", 0};
inline constexpr Flag kVerifyJobComplete{"Status/Verify Job Complete", false};
inline constexpr Flag kVerifyPageComplete{"Status/Verify Page Complete", false};
inline constexpr Flag kAdvancedStatusComment{"Status/Advanced Status Comment", false};
inline constexpr Flag kShowOnError{"Status/Show On Error", true};
inline constexpr Flag kShowIcon{"Status/Show Icon", true};
inline constexpr Number kSendTimeout{"Status/Send Timeout", 30000};
inline constexpr Number kResponseTimeout{"Status/Response Timeout", 30000};
inline constexpr Number kActivePollingInterval{"Status/Active Polling Interval", 1000};
inline constexpr Number kIdlePollingInterval{"Status/Idle Polling Interval", 5000};

}  // namespace DriverSettingKeys
