// Recognises a printer that a terminal session has redirected from its client machine.
#include "settings/terminal_session_printer.h"

#include "foundation/byte_reader.h"
#include "settings/printer_data.h"
#include "settings/spooler_query.h"

#include <optional>

namespace {

constexpr wchar_t kSessionIdValue[] = L"TSSessionID";
constexpr wchar_t kClientNameValue[] = L"ClientName";
constexpr wchar_t kPrinterNameValue[] = L"PrinterName";

OSVERSIONINFOW QuerySystemVersion()
{
    OSVERSIONINFOW version{};
    // GetVersionExW fails unless the structure's size is filled in beforehand.
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExW(&version);
    return version;
}

bool IsWindows2000(const OSVERSIONINFOW& version)
{
    // The major version goes in the high byte, as in the constant: 5.0 becomes 0x0500.
    return MAKEWORD(version.dwMinorVersion, version.dwMajorVersion) == _WIN32_WINNT_WIN2K;
}

std::optional<int32_t> ReadSessionId(HANDLE printer)
{
    int32_t id = 0;
    DWORD type = REG_NONE;
    DWORD size = 0;
    const DWORD error = GetPrinterDataW(printer, const_cast<wchar_t*>(kSessionIdValue), &type,
                                        AsWritableBytes(id).data(), sizeof id, &size);
    // A missing value has to differ from session 0, hence the optional.
    return error == ERROR_SUCCESS ? std::optional(id) : std::nullopt;
}

}  // namespace

TerminalSessionPrinter::TerminalSessionPrinter(HANDLE printer)
{
    const OSVERSIONINFOW version = QuerySystemVersion();
    if (version.dwPlatformId != VER_PLATFORM_WIN32_NT)
        return;
    const std::optional<int32_t> sessionId = ReadSessionId(printer);
    // The session ID decides whether the printer counts as redirected here; without it the names
    // are not read at all.
    if (!sessionId)
        return;

    SessionId = *sessionId;
    ClientName = GetPrinterDataText(printer, kClientNameValue);
    PrinterName = GetPrinterDataText(printer, kPrinterNameValue);
    // One missing name is enough to parse the printer's name, which then replaces both.
    if ((PrinterName.IsEmpty() || ClientName.IsEmpty()) && IsWindows2000(version))
        ParseLegacyName(printer);
}

void TerminalSessionPrinter::ParseLegacyName(HANDLE printer)
{
    const auto info = QueryPrinterInfo1(printer);
    if (!info)
        return;
    const OString name = info->pName;
    // The part behind the last slash is dropped, then the rest is split at its last slash.
    // "Laser/PC7/Session 2" becomes "Laser/PC7", which gives the printer "Laser" and the client
    // "PC7". Searching from the end keeps slashes in the printer's own name.
    const OString nameAndClient = name.Left(name.ReverseFind('/'));
    const int separator = nameAndClient.ReverseFind('/');
    // A slash at position 0 would leave the printer's name empty, so both members then stay as
    // they were.
    if (separator < 1)
        return;

    PrinterName = nameAndClient.Left(separator);
    ClientName = nameAndClient.Mid(separator + 1);
    // The names are written under the values that the constructor reads first. This object already
    // holds them, so its result does not depend on the writes.
    SetPrinterDataText(printer, kPrinterNameValue, PrinterName);
    SetPrinterDataText(printer, kClientNameValue, ClientName);
}
