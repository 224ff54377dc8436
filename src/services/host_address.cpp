// Host name resolution.
#include "services/host_address.h"

#include "platform/handles.h"
#include "platform/win32.h"

OString ResolveHostAddress(const OString& hostName)
{
    // Winsock counts its users, and the host program may be one: only a start-up that worked is undone.
    WSADATA winsock;
    if (WSAStartup(WINSOCK_VERSION, &winsock) != 0)
        return {};
    const ScopeExit cleanUp([] { WSACleanup(); });

    const ADDRINFOW hints{.ai_family = AF_INET, .ai_protocol = IPPROTO_TCP};
    UniqueResource<ADDRINFOW*, FreeAddrInfoW> results;
    if (GetAddrInfoW(hostName.WideStr(), nullptr, &hints, results.Put()) != 0 || !results)
        return {};
    return inet_ntoa(reinterpret_cast<const sockaddr_in*>(results.Get()->ai_addr)->sin_addr);
}
