// The Tools page's menus and buttons.
#include "pages/tools/tools_page.h"

#include "core/actions.h"
#include "core/page_entries.h"
#include "core/prtui.h"
#include "pages/tools/tools_page_ids.h"
#include "toolkit/menu.h"

#include <algorithm>

const PageEntry kToolsPage{"*:TOOLS", PageProc<ppTools>};

namespace {

// A menu item's id is its action with this prefix.
constexpr int kActionItemPrefix = 0x7000;
constexpr int kActionItemMask = 0x0FFF;

constexpr int kGroupBreak = -1;

// clang-format off
constexpr int kPrintMenu[] = {
    Action::kPrintTestPage, Action::kPrintConfiguration, Action::kPrintTestPattern, Action::kPrintBlankPage,
    kGroupBreak,
    Action::kPrintStatus, Action::kPrintFontList, Action::kPrintFileList, Action::kPrintFormatList,
    Action::kPrintGraphicList, Action::kPrintBarCodeList,
    kGroupBreak,
    Action::kPrintNetworkSettings, Action::kPrintWirelessSettings,
};

constexpr int kActionMenu[] = {
    Action::kFormFeed, Action::kFeedMedia, Action::kCut, Action::kBackFeed,
    kGroupBreak,
    Action::kClearMemory, Action::kManageFiles, Action::kDeleteFile, Action::kRunProgram,
    kGroupBreak,
    Action::kCalibrateSensor, Action::kCalibrateRibbon, Action::kCalibrateRfid, Action::kCleanPrintHead,
    kGroupBreak,
    Action::kAbortPrinting, Action::kResetPrinter, Action::kRestoreFactoryDefaults, Action::kDumpMode,
    Action::kTestPrintHead, Action::kUpdateFirmware,
    kGroupBreak,
    Action::kSendCommand, Action::kSendFile,
};

constexpr int kConfigureMenu[] = {
    Action::kPrinterOptions, Action::kInstalledFeatures, Action::kSaveConfiguration,
    kGroupBreak,
    Action::kSetClock, Action::kEnablePanel, Action::kDisablePanel, Action::kResetCounters,
    kGroupBreak,
    Action::kSerialSetup, Action::kSensorSetup, Action::kNetworkSetup, Action::kRfidSetup, Action::kCutterSetup,
    Action::kDisplaySetup,
};
// clang-format on

struct ActionButton {
    int ControlId;
    int ActionId;
};

constexpr ActionButton kActionButtons[] = {
    {IDC_DRIVER_OPTIONS, Action::kAdministration},
    {IDC_LOGGING_OPTIONS, Action::kLogging},
    {IDC_STATUS_MONITORING, Action::kStatusMonitoring},
    {IDC_MANAGE_CACHE, Action::kManageCache},
};

}  // namespace

void ppTools::Init()
{
    prtpage::Init();
    m_printCommands.Attach(this, IDC_PRINT_COMMANDS);
    m_actionCommands.Attach(this, IDC_ACTION_COMMANDS);
    m_configureCommands.Attach(this, IDC_CONFIGURE_COMMANDS);
}

void ppTools::UpdateControls(bool all)
{
    if (!all)
        return;
    FillCommandMenu(m_printCommands, kPrintMenu);
    FillCommandMenu(m_actionCommands, kActionMenu);
    FillCommandMenu(m_configureCommands, kConfigureMenu);
    for (const auto& [control, action] : kActionButtons)
        EnableControl(control, GetActionFlags(action) != 0);
}

CommandResult ppTools::OnCommand(int id, int code, LPARAM)
{
    if ((id & ~kActionItemMask) == kActionItemPrefix) {
        DoAction(id & kActionItemMask);
        return kHandled;
    }
    const auto button = std::ranges::find(kActionButtons, id, &ActionButton::ControlId);
    if (button == std::end(kActionButtons) || code != BN_CLICKED)
        return kNotHandled;
    DoAction(button->ActionId);
    return kHandled;
}

// The port may have been changed on another page of the sheet.
void ppTools::OnSetActive()
{
    GetOwner().GetPortMonitorState().Invalidate();
    RefreshControls(true);
}

void ppTools::FillCommandMenu(UPopButton& button, std::span<const int> actions)
{
    UMenu& menu = button.CreateMenu(UPopButton::Placement::Below);
    bool isEmpty = true;
    bool separatorPending = false;
    for (const int action : actions) {
        if (action == kGroupBreak) {
            separatorPending = !isEmpty;
            continue;
        }
        const unsigned flags = GetActionFlags(action);
        if (!(flags & ActionFlag::kAvailable))
            continue;

        if (separatorPending)
            menu.AppendItem({}, 0);
        const char* ellipsis = flags & ActionFlag::kOpensWindow ? "..." : "";
        menu.AppendItem(GetOwner().GetActionName(action) + ellipsis, kActionItemPrefix | action);
        separatorPending = false;
        isEmpty = false;
    }
    if (isEmpty)
        button.Enable(false);
}
