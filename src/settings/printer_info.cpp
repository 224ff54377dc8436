// Reads a printer's record from the spooler and works out who owns the printer.
#include "settings/printer_info.h"

#include "services/paths.h"
#include "services/user_info.h"
#include "settings/printer_data.h"
#include "settings/printer_info_cache.h"
#include "settings/spooler_query.h"
#include "settings/terminal_session_printer.h"

#include <cstddef>
#include <cwchar>
#include <string_view>

namespace {

constexpr std::string_view kNetworkPrefix = R"(\\)";
// What the spooler puts before a server's name when it renders jobs on the client.
constexpr std::string_view kClientSideRenderingPrefix = R"(\\CSR|)";

constexpr int kFamilyCodeLength = 3;
constexpr int kEditionCodeLength = 2;
constexpr DWORD kUserDevModeLevel = 9;

struct NetworkPath {
    OString Host;
    OString Name;
};

// Splits "\\host\name". A text without that last backslash is all name.
NetworkPath SplitNetworkPath(const OString& path)
{
    constexpr int kHostStart = kNetworkPrefix.size();
    // The search starts behind the two leading backslashes, which would otherwise match first. In
    // "\\srv\Laser" it finds position 5, which gives the host "srv" and the name "Laser".
    const int separator = path.Find('\\', kHostStart);
    if (separator == kNotFound)
        return {{}, path};
    return {path.Mid(kHostStart, separator - kHostStart), path.Mid(separator + 1)};
}

// The server's name in lower case; nothing when the spooler's text stands for this computer.
std::optional<OString> FindRemoteServer(const OString& serverName)
{
    // The longer prefix has to come first, because its texts start with the shorter one too:
    // "\\CSR|SRV1" would otherwise give the server "csr|srv1".
    for (const std::string_view prefix : {kClientSideRenderingPrefix, kNetworkPrefix}) {
        if (!serverName.StartsWith(prefix))
            continue;
        const OString server = serverName.Mid(static_cast<int>(prefix.size())).MakeLower();
        const OString computer = GetLocalComputerName();
        // Without a computer name there is nothing to compare with, so the printer then counts as
        // local.
        if (computer.IsEmpty() || server.EqualsNoCase(computer))
            return std::nullopt;
        return server;
    }
    return std::nullopt;
}

// The list is a run of terminated paths that ends with an empty one.
OStringArray GetFileNames(const wchar_t* paths)
{
    OStringArray names;
    // Each step skips one path and its terminator. A null list and an empty one both give an empty
    // array.
    for (const wchar_t* path = paths; path && *path; path += std::wcslen(path) + 1)
        names.Add(GetFileNamePart(path));
    return names;
}

}  // namespace

PrinterInfo::PrinterInfo(const OString& printerName) : PrinterName(printerName)
{
    PrinterInfoCache::Instance().Lookup(*this);
}

// The handle serves only to find the name. The record comes from the cache, and Load opens a
// handle of its own.
PrinterInfo::PrinterInfo(HANDLE printer) : PrinterInfo(GetFullName(printer)) {}

OString PrinterInfo::GetFullName(HANDLE printer)
{
    const auto info = QueryPrinterInfo4(printer);
    if (!info)
        return {};
    // For a remote printer the name is built from the server and the published name. If either is
    // missing, the spooler's own name is used.
    if (const std::optional<OString> server = FindRemoteServer(info->pServerName)) {
        const OString publishedName = GetPrinterDataText(printer, L"DsSpooler", L"printerName");
        if (!publishedName.IsEmpty())
            return OString(kNetworkPrefix) + *server + '\\' + publishedName;
    }
    return info->pPrinterName;
}

const DEVMODEW* PrinterInfo::GetDevMode() const
{
    return m_devMode.empty() ? nullptr : reinterpret_cast<const DEVMODEW*>(m_devMode.data());
}

bool PrinterInfo::SetUserDevMode(const DEVMODEW* devMode)
{
    const UniquePrinter printer = OpenPrinterForUse(PrinterName);
    PRINTER_INFO_9W info{const_cast<DEVMODEW*>(devMode)};
    if (!printer || !SetPrinterW(printer.Get(), kUserDevModeLevel, AsWritableBytes(info).data(), 0))
        return false;
    // A record that holds no device mode stays without one. Otherwise the private copy is
    // replaced, or cleared when devMode is null.
    if (GetDevMode())
        KeepDevMode(devMode);
    return true;
}

// Printer and driver are read separately, so one can fail without the other. A failed read of the
// printer leaves m_loadTime as it was; while that is empty, the cache tries again at each look-up.
void PrinterInfo::Load()
{
    const UniquePrinter printer = OpenPrinterForUse(PrinterName);
    if (!printer)
        return;

    if (const auto info = QueryPrinterInfo2(printer.Get())) {
        // This has to come before DeriveOwner, which works on the PrinterName and PortName set
        // here.
        TakePrinter(*info);
        DeriveOwner(printer.Get(), info->pServerName);
    } else if (!m_loadTime) {
        // A record that was never read still gets an owner, from its name and the printer's data.
        // After an earlier successful read, the owner found then is kept.
        DeriveOwner(printer.Get(), {});
    }

    // The driver's part is read successfully only once for a record; later reloads refresh the
    // printer's part alone.
    if (m_driverLoaded)
        return;
    if (const auto info = QueryDriverInfo6(printer.Get())) {
        TakeDriver(*info);
        DeriveCodes();
        m_driverLoaded = true;
    }
}

void PrinterInfo::TakePrinter(const PRINTER_INFO_2W& info)
{
    m_loadTime = GetTickCount();
    // The spooler's spelling replaces the caller's. The cache relies on this when it files the
    // record by PrinterName after Load.
    PrinterName = info.pPrinterName;
    ShareName = info.pShareName;
    PortName = info.pPortName;
    DriverName = info.pDriverName;
    Comment = info.pComment;
    Location = info.pLocation;
    SeparatorFile = info.pSepFile;
    PrintProcessor = info.pPrintProcessor;
    DataType = info.pDatatype;
    Parameters = info.pParameters;
    Attributes = info.Attributes;
    KeepDevMode(info.pDevMode);
}

void PrinterInfo::TakeDriver(const DRIVER_INFO_6W& info)
{
    DriverVersion = info.cVersion;
    Environment = info.pEnvironment;
    DriverFolder = GetFolderPart(info.pDriverPath);
    DriverFile = GetFileNamePart(info.pDriverPath);
    DataFile = GetFileNamePart(info.pDataFile);
    ConfigFile = GetFileNamePart(info.pConfigFile);
    HelpFile = GetFileNamePart(info.pHelpFile);
    DependentFiles = GetFileNames(info.pDependentFiles);
    MonitorName = info.pMonitorName;
    DefaultDataType = info.pDefaultDataType;
    DriverDate = info.ftDriverDate;
    DriverVersionNumber = info.dwlDriverVersion;
    Manufacturer = info.pszMfgName;
    HardwareId = info.pszHardwareID;
    Provider = info.pszProvider;
}

// The first source that applies decides: the spooler's server name, a port that is a network path,
// a terminal session, then this computer. A port "\\srv\Laser" gives the server "srv" and the
// share name "Laser". The session is queried only when the first two do not apply, since that
// takes further calls to the spooler.
void PrinterInfo::DeriveOwner(HANDLE printer, const OString& spoolerServerName)
{
    ShortName = SplitNetworkPath(PrinterName).Name;
    // Both flags are set afresh because a reload runs on a record that still has the old ones.
    HasServer = true;
    IsSessionPrinter = false;

    if (!spoolerServerName.IsEmpty()) {
        ServerName = OString(spoolerServerName).TrimLeft('\\');
    } else if (PortName.StartsWith(kNetworkPrefix)) {
        const NetworkPath queue = SplitNetworkPath(PortName);
        ServerName = queue.Host;
        ShareName = queue.Name;
    } else if (const TerminalSessionPrinter session(printer); session.IsRedirected()) {
        ServerName = session.ClientName;
        ShortName = session.PrinterName;
        IsSessionPrinter = true;
    } else {
        ServerName = GetLocalComputerName();
        HasServer = false;
    }
}

void PrinterInfo::DeriveCodes()
{
    // The positions count from the start of the bare file name, so TakeDriver must have removed
    // the folder first.
    FamilyCode = DataFile.Left(kFamilyCodeLength).MakeLower();
    EditionCode = DataFile.Mid(kFamilyCodeLength, kEditionCodeLength).MakeLower();
}

void PrinterInfo::KeepDevMode(const DEVMODEW* devMode)
{
    if (!devMode) {
        m_devMode.clear();
        return;
    }
    // The spooler packs the device mode among its texts, where it need not be aligned.
    const auto* bytes = reinterpret_cast<const uint8_t*>(devMode);
    // dmSize and dmDriverExtra are neighbouring WORDs, read in that order from bytes, so no
    // aligned structure is needed. With 220 and 1000 in them, 1220 bytes are copied; dmSize alone
    // would lose the driver's private part.
    ByteReader sizes({bytes + offsetof(DEVMODEW, dmSize), 2 * sizeof(WORD)});
    const size_t publicSize = sizes.Read<WORD>();
    const size_t privateSize = sizes.Read<WORD>();
    m_devMode = ToBytes({bytes, publicSize + privateSize});
}
