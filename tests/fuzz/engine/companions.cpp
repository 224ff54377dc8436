#include "fuzz/engine/companions.h"

#include "comm/monitor_interface.h"
#include "common/import_redirection.h"

Companions::Companions()
    : Monitor(GetModuleHandleW(nullptr), MonitorInterface, Printers), Rendering(GetModuleHandleW(nullptr), Printers),
      Port(static_cast<uint16_t>(RegistryKey::LocalNetwork().Number(L"TCP Port").value()))
{
    const HMODULE program = GetModuleHandleW(nullptr);
    m_redirections = {
        // Without the wide resolver the driver takes the imported one.
        REDIRECT_IMPORT(program, GetProcAddress,
                        [](auto original, HMODULE module, LPCSTR name) {
                            const bool isResolver = !IS_INTRESOURCE(name) && std::string_view(name) == "GetAddrInfoW";
                            return isResolver ? nullptr : original(module, name);
                        }),
        REDIRECT_IMPORT(program, getaddrinfo,
                        [](auto original, const char*, auto... rest) { return original("127.0.0.1", rest...); }),
        REDIRECT_IMPORT(program, connect,
                        [this](auto original, SOCKET socket, const sockaddr* address, int size) {
                            sockaddr_in target = *reinterpret_cast<const sockaddr_in*>(address);
                            target.sin_port = htons(Port);
                            return original(socket, reinterpret_cast<const sockaddr*>(&target), size);
                        }),
    };
    ReplyWith({});
}

void Companions::ReplyWith(const std::map<std::string, std::string>& replies)
{
    Monitor.Change([&](MonitorBehaviour& behaviour) {
        behaviour.Intercept = [replies](const std::string& message) -> std::optional<std::string> {
            // The monitor must not move to another port.
            if (message.starts_with("<network"))
                return "";
            for (const auto& [name, reply] : replies) {
                if (message.find(name) != message.npos)
                    return reply;
            }
            return std::nullopt;
        };
    });
}
