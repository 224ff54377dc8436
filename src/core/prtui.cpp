// prtui: opening and closing a printer, and what is known about it.
#include "core/prtui.h"

#include "comm/native_file_system.h"
#include "comm/shared_settings.h"
#include "core/dev_mode_conversion.h"
#include "core/document_dev_mode.h"
#include "core/initial_dev_mode.h"
#include "core/printer_access.h"
#include "core/properties_window_hook.h"
#include "services/exception_handler.h"
#include "services/file_version_info.h"
#include "services/module.h"
#include "services/user_info.h"
#include "settings/printer_info.h"

prtui::~prtui()
{
    RemovePropertiesWindowHook(*this);
    if (!m_model || m_updatesBlocked)
        return;

    // Nothing may leave a destructor.
    RunInFrame("prtui::~prtui", kReportWithoutUi, [this](PrinterEventLog& log) {
        log.SetPrinterName(m_printerName);
        CheckNetworkCommunication();
        m_monitor.SetShadowBlocked(false);
        UpdateSharedSettings(m_monitor);
    });
}

void prtui::Open(HANDLE printer, const DEVMODEW* input, uint32_t flags)
{
    m_openFlags = flags;
    m_printer = printer;
    const PrinterInfo info(printer);
    m_printerName = info.PrinterName;
    m_monitor = PortMonitorState(m_printerName);
    m_devMode.AllocateEmpty();
    m_model = PrinterModel::Create(info);
    m_locale.SetModel(m_model.get());
    LoadInitialDevMode();

    CheckNetworkCommunication();
    m_monitor.SetShadowBlocked(false);
    RequestSharedSettings(m_monitor);

    m_devMode.Merge(info.GetDevMode(), *m_model);
    m_monitor.LoadSharedDevMode(m_devMode, *m_model);
    if (flags & DM_MODIFY)
        MergeCallersDevMode(m_devMode, input, m_monitor, *m_model);
    if (IsUpdateMode())
        m_monitor.LoadSharedDevMode(m_devMode, *m_model);

    LoadFromModel();
}

void prtui::OpenByName(const OString& printerName, const DEVMODEW* input, uint32_t flags)
{
    m_ownPrinter = OpenExistingPrinter(printerName);
    Open(m_ownPrinter.Get(), input, flags);
}

void prtui::LoadFromModel()
{
    m_savedDevMode.Assign(GetDevMode());
    m_downloadedFonts.LoadFromRegistry(*m_model);
    m_dataFonts.LoadFromRegistry(*m_model);
    m_aliasFonts.LoadFromRegistry(*m_model);
    m_optionalFonts.LoadFromRegistry(*m_model);
    m_customCharSets.LoadFromRegistry(*m_model);
}

void prtui::AttachOutput(prtstream& stream, std::unique_ptr<SpoolerInterface> spooler)
{
    m_stream = &stream;
    m_spooler = std::move(spooler);
    stream.SetCommunicationInterface(m_spooler.get());
}

FileSystem& prtui::GetHostFileSystem()
{
    if (!m_hostFiles)
        m_hostFiles = std::make_unique<FileSystem_Native>();
    return *m_hostFiles;
}

FileSystem& prtui::GetPrinterFileSystem()
{
    if (!m_printerFiles)
        m_printerFiles = CreatePrinterFileSystem();
    return *m_printerFiles;
}

std::unique_ptr<FileSystem> prtui::CreatePrinterFileSystem()
{
    return std::make_unique<FileSystem>();
}

bool prtui::IsRestricted()
{
    if (!m_restricted)
        m_restricted = static_cast<int>(OUserInfo().AccessLevel) < m_monitor.GetAccessLevel();
    return *m_restricted;
}

bool prtui::IsUpdateMode() const
{
    return (m_openFlags & (DM_UPDATE | OpenFlag::kFromShell)) != 0;
}

const CopyrightYears& prtui::GetCopyrightYears()
{
    if (!m_copyrightYears)
        m_copyrightYears = CopyrightYears::Parse(FileVersionInfo(GetModulePath()).GetStringValue("LegalCopyright"));
    return *m_copyrightYears;
}

int prtui::ShowDitheringDialog(prtpage&, GraphicsOptions&)
{
    return IDCANCEL;
}

bool prtui::LoadInitialDevMode()
{
    if (ReadInitialDevMode(m_model->GetPrinterRegistry(), GetDevMode()))
        return true;
    m_devMode.SetDefaults(*m_model);
    return false;
}

bool prtui::StoreInitialDevMode() const
{
    return WriteInitialDevMode(m_model->GetPrinterRegistry(), *GetDevMode());
}

bool prtui::StoreUserDevMode() const
{
    PrinterInfo printer(m_printer);
    return StoreUserDefault(printer, GetDevMode());
}
