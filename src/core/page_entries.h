// The pages and dialogs that the core opens. Each is defined beside its page class, in a folder above the core:
//
//     const PageEntry kToolsPage{"*:TOOLS", PageProc<ppTools>};
#pragma once

#include "platform/win32.h"

struct PageEntry {
    const char* TemplateKey;
    DLGPROC Procedure;
};

// ---- pages/pagesetup
extern const PageEntry kPageSetupPage;     // "*:PAGE_SETUP"
extern const PageEntry kGraphicsPage;      // "*:GRAPHICS"
extern const PageEntry kColorSetupDialog;  // "*:GRAPHICS/^COLOR_SETUP"

// ---- pages/fonts
extern const PageEntry kFontsPage;                   // "*:FONTS"
extern const PageEntry kResidentFontSettingsPage;    // "*:FONT_SETTINGS/RESIDENT"
extern const PageEntry kDownloadedFontSettingsPage;  // "*:FONT_SETTINGS/DOWNLOADED"
extern const PageEntry kUtilityFontSettingsPage;     // "*:FONT_SETTINGS/UTILITY"
extern const PageEntry kFontEncodingPage;            // "*:FONTS/^FONT_OPTIONS/ENCODING"

// ---- pages/tools
extern const PageEntry kToolsPage;          // "*:TOOLS"
extern const PageEntry kCacheSettingsPage;  // "*:CACHE/SETTINGS"
extern const PageEntry kCacheContentsPage;  // "*:CACHE/CONTENTS"
extern const PageEntry kSendCommandDialog;  // "*:^SEND_COMMAND"
extern const PageEntry kManageFilesDialog;  // "*:TOOLS/^MANAGE_FILES"
extern const PageEntry kLoggingPage;        // "*:TOOLS/^LOGGING/LOGGING"
extern const PageEntry kPrinterCodePage;    // "*:TOOLS/^LOGGING/PRINTER_CODE"

// ---- pages/driver
extern const PageEntry kAdministrationPage;          // "*:DRIVER/ADMINISTRATION"
extern const PageEntry kNetworkSettingsPage;         // "*:DRIVER/NETWORK_SETTINGS"
extern const PageEntry kRegionalOptionsPage;         // "*:DRIVER/REGIONAL_OPTIONS"
extern const PageEntry kSpecificationsPage;          // "*:DRIVER/SPECIFICATIONS"
extern const PageEntry kStatusPage;                  // "*:STATUS/STATUS"
extern const PageEntry kJobVerificationPage;         // "*:STATUS/JOB_VERIFICATION"
extern const PageEntry kStatusCommunicationPage;     // "*:STATUS/COMMUNICATION"
extern const PageEntry kInformationDialog;           // "*:^INFORMATION"
extern const PageEntry kDevelopmentControlPage;      // "*:DEVELOPMENT/CONTROL"
extern const PageEntry kDevelopmentPerformancePage;  // "*:DEVELOPMENT/PERFORMANCE"
extern const PageEntry kDevelopmentOutputPage;       // "*:DEVELOPMENT/OUTPUT"
extern const PageEntry kDevelopmentMonitorPage;      // "*:DEVELOPMENT/MONITOR"
