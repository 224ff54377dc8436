// extui: its creation, pages and actions.
#include "family/extui.h"

#include "comm/spooler_interface_ui.h"
#include "core/page/prtpage.h"
#include "core/page_entries.h"
#include "family/model_features.h"
#include "family/pages/delete_file.h"
#include "family/pages/installed_features.h"
#include "family/pages/options_page.h"
#include "family/pages/printer_options.h"
#include "family/pages/stock_page.h"

namespace {

constexpr char kFormFeedCommand[] = "FORMFEED";
constexpr char kResetCommand[] = "\x1B!R";
constexpr char kPrintFileListCommand[] = "FILES";

// They follow the graphics page.
const PageEntry kFamilyPages[] = {
    {"PAGE_STOCK", PageProc<ppStock>},
    {"PAGE_OPTIONS", PageProc<ppOptions>},
};

template <typename Dialog>
void ShowFamilyDialog(const prtpage& parent)
{
    parent.RunModalDialog(Dialog::kTemplate, PageProc<Dialog>);
}

}  // namespace

std::unique_ptr<prtui> CreateDriverUI()
{
    return std::make_unique<extui>();
}

void extui::LoadFromModel()
{
    prtui::LoadFromModel();
    AttachOutput(m_commandStream, std::make_unique<SpoolerInterface_UI>(*this));
}

int extui::AddPages(unsigned mode)
{
    int count = prtui::AddPages(mode);
    if (mode & PageGroup::kGraphics) {
        for (const PageEntry& page : kFamilyPages)
            count += AddPage(page.TemplateKey, page.Procedure);
    }
    return count;
}

bool extui::IsSerialPort()
{
    return GetPortMonitorState().GetPortType() == PortType::kSerial;
}

bool extui::CanManageFiles()
{
    PortMonitorState& monitor = GetPortMonitorState();
    const OString portType = monitor.GetPortType();
    if (portType.EqualsNoCase(PortType::kSerial))
        return true;
    return portType.EqualsNoCase(PortType::kUsb) && monitor.IsBidirectional() && HasDiagnosticCommand(GetModel());
}

unsigned extui::GetActionFlags(prtpage& page, int action)
{
    using namespace ActionFlag;
    switch (action) {
    case Action::kFormFeed: return kAvailable;
    case Action::kResetPrinter: return IsSerialPort() ? kAvailable | kChangesSettings : 0;
    case Action::kPrintFileList: return IsKevo2(GetModel()) ? kAvailable : 0;
    case Action::kManageFiles: return CanManageFiles() ? kAvailable | kOpensWindow | kNeedsConnection : 0;
    case Action::kPrinterOptions:
    case Action::kInstalledFeatures:
    case Action::kDeleteFile: return kSettingsDialog;
    default: return prtui::GetActionFlags(page, action);
    }
}

void extui::DoAction(prtpage& page, int action)
{
    switch (action) {
    case Action::kFormFeed: return SendCommandJob(action, kFormFeedCommand);
    case Action::kPrintFileList: return SendCommandJob(action, kPrintFileListCommand);
    case Action::kResetPrinter:
        SendCommandJob(action, kResetCommand);
        return m_commandStream.Escape11020({ControlCommand::kPrinterReset, 1});
    case Action::kPrinterOptions: return ShowFamilyDialog<ppPrinterOptions>(page);
    case Action::kInstalledFeatures: return ShowFamilyDialog<ppInstalledFeatures>(page);
    case Action::kDeleteFile: return ShowFamilyDialog<ppDeleteFile>(page);
    default: return prtui::DoAction(page, action);
    }
}

void extui::SendCommandJob(int action, const char* command)
{
    m_commandStream.StartDoc(GetActionName(action));
    (m_commandStream << command).EndLine();
    m_commandStream.EndDoc();
}
