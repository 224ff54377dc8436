/*
 * Surrounds one fuzz case with its printers, port monitor and renderer, and checks afterwards what
 * was sent to them. The constructor redirects the program's imports so that connections end at
 * Port on loopback, and clears the stored query command. ReplyWith may then script the monitor's
 * answers. On destruction the printer data, monitor messages and stored command go through
 * FindInjectedCharacter, and a finding fails the case.
 */
#include "fuzz/engine/companions.h"

#include "comm/monitor_interface.h"
#include "common/import_redirection.h"
#include "common/text.h"
#include "fuzz/engine/command_watch.h"
#include "fuzz/engine/failure_watch.h"

#include <winspool.h>

#include <span>

namespace {

// Where the older monitor's library keeps the command of its latest query.
constexpr wchar_t kQueryCommand[] = L"Last Query Command";

std::vector<std::wstring> InstalledPrinters()
{
    DWORD size = 0, count = 0;
    // The first call has no buffer and only learns the size needed.
    EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 4, nullptr, 0, &size, &count);
    std::vector<BYTE> buffer(size);
    if (!EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 4, buffer.data(), size, &size, &count))
        return {};
    // The names are copied because the records point into the buffer, which ends with this
    // function.
    std::vector<std::wstring> names;
    for (const PRINTER_INFO_4W& printer : std::span(reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data()), count))
        names.emplace_back(printer.pPrinterName);
    return names;
}

void Check(CommandChannel channel, std::string_view sent)
{
    if (const std::string injection = FindInjectedCharacter(channel, sent); !injection.empty())
        FailCase(injection);
}

}  // namespace

Companions::Companions()
    : Monitor(GetModuleHandleW(nullptr), MonitorInterface, Printers), Rendering(GetModuleHandleW(nullptr), Printers),
      Port(static_cast<uint16_t>(RegistryKey::LocalNetwork().Number(L"TCP Port").value()))
{
    const HMODULE program = GetModuleHandleW(nullptr);
    m_redirections = {
        // Without the wide resolver the driver takes the imported one.
        REDIRECT_IMPORT(program, GetProcAddress,
                        [](auto original, HMODULE module, LPCSTR name) {
                            // An import may be asked for by ordinal, and then name is a small
                            // number that must not be read as a string.
                            const bool isResolver = !IS_INTRESOURCE(name) && std::string_view(name) == "GetAddrInfoW";
                            return isResolver ? nullptr : original(module, name);
                        }),
        REDIRECT_IMPORT(program, getaddrinfo,
                        [](auto original, const char*, auto... rest) { return original("127.0.0.1", rest...); }),
        REDIRECT_IMPORT(program, connect,
                        [this](auto original, SOCKET socket, const sockaddr* address, int size) {
                            sockaddr_in target = *reinterpret_cast<const sockaddr_in*>(address);
                            // Port is read at each connection, so a case can change it after
                            // construction.
                            target.sin_port = htons(Port);
                            return original(socket, reinterpret_cast<const sockaddr*>(&target), size);
                        }),
    };
    // Even without replies this installs the handler that holds back <network messages.
    ReplyWith({});
    // The value outlasts a case, and a leftover would be checked as if this one had sent it.
    RegistryKey::StandIns().DeleteValue(kQueryCommand);
}

Companions::~Companions()
{
    // The members are still alive here; they are destroyed only after this body.
    CheckCommands();
}

void Companions::CheckCommands()
{
    Monitor.FinishQueries();
    for (const std::wstring& printer : InstalledPrinters())
        Check(CommandChannel::Printer, Printers[printer].Received());
    for (const PortMonitor::Message& message : Monitor.Messages())
        Check(CommandChannel::Monitor, message.Text);
    if (const auto command = RegistryKey::StandIns().Text(kQueryCommand))
        Check(CommandChannel::Monitor, ToUtf8(*command));
}

void Companions::ReplyWith(const std::map<std::string, std::string>& replies)
{
    Monitor.Change([&](MonitorBehaviour& behaviour) {
        // The replies are copied, since the handler outlives this call.
        behaviour.Intercept = [replies](const std::string& message) -> std::optional<std::string> {
            // The monitor must not move to another port.
            if (message.starts_with("<network"))
                return "";
            // The map is sorted, so when several names occur in a message the alphabetically first
            // one decides.
            for (const auto& [name, reply] : replies) {
                if (message.find(name) != message.npos)
                    return reply;
            }
            return std::nullopt;
        };
    });
}
