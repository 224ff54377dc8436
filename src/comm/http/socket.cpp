// The Winsock calls behind Socket.
#include "comm/http/socket.h"

#include "platform/handles.h"

#include <utility>

namespace {

constexpr WORD kWinsockVersion = MAKEWORD(2, 2);

// Passes on the result of a call that fails with SOCKET_ERROR.
int Check(int result)
{
    if (result == SOCKET_ERROR)
        throw SocketException(WSAGetLastError());
    return result;
}

// `lookUp` and `release` are the wide or the narrow pair of resolver functions.
template <typename AddressInfo, typename Char>
in_addr LookUpHost(const Char* host, const AddressInfo& hints, auto lookUp, auto release)
{
    AddressInfo* results = nullptr;
    if (const int error = lookUp(host, nullptr, &hints, &results))
        throw SocketException(error);
    const ScopeExit releaseResults([&] { release(results); });
    return reinterpret_cast<const sockaddr_in*>(results->ai_addr)->sin_addr;
}

}  // namespace

void WinsockStartup()
{
    WSADATA data;
    if (const int error = WSAStartup(kWinsockVersion, &data))
        throw SocketException(error);
}

void WinsockCleanup()
{
    Check(WSACleanup());
}

Socket::Socket(int family, int type, int protocol) : m_family(family), m_type(type), m_protocol(protocol)
{
    WinsockStartup();
    m_handle = socket(family, type, protocol);
    if (m_handle == INVALID_SOCKET) {
        const int error = WSAGetLastError();
        WinsockCleanup();
        throw SocketException(error);
    }
}

Socket::~Socket()
{
    try {
        Close();
    } catch (const SocketException&) {
        // Whoever cares about a failing clean-up calls Close first.
    }
}

void Socket::SetTimeout(uint32_t milliseconds)
{
    const auto* value = reinterpret_cast<const char*>(&milliseconds);
    for (const int option : {SO_SNDTIMEO, SO_RCVTIMEO})
        Check(setsockopt(m_handle, SOL_SOCKET, option, value, sizeof milliseconds));
}

sockaddr_in Socket::ResolveAddress(const OString& host, uint16_t port) const
{
    sockaddr_in address{};
    address.sin_family = static_cast<short>(m_family);
    address.sin_port = htons(port);

    // Older systems lack the wide resolver.
    const HMODULE winsock = GetModuleHandleA("ws2_32.dll");
    const auto lookUpWide = FindExport<decltype(GetAddrInfoW)>(winsock, "GetAddrInfoW");
    const auto releaseWide = FindExport<decltype(FreeAddrInfoW)>(winsock, "FreeAddrInfoW");
    if (lookUpWide && releaseWide) {
        const ADDRINFOW hints{.ai_family = m_family, .ai_socktype = m_type, .ai_protocol = m_protocol};
        address.sin_addr = LookUpHost(host.WideStr(), hints, lookUpWide, releaseWide);
    } else {
        const addrinfo hints{.ai_family = m_family, .ai_socktype = m_type, .ai_protocol = m_protocol};
        address.sin_addr = LookUpHost(host.NarrowStr(), hints, getaddrinfo, freeaddrinfo);
    }
    return address;
}

void Socket::Connect(const sockaddr_in& address)
{
    Check(connect(m_handle, reinterpret_cast<const sockaddr*>(&address), sizeof address));
}

void Socket::Send(ByteSpan bytes)
{
    while (!bytes.empty())
        bytes = bytes.subspan(Check(send(m_handle, AsText(bytes).data(), static_cast<int>(bytes.size()), 0)));
}

size_t Socket::Receive(std::span<uint8_t> buffer)
{
    return Check(recv(m_handle, reinterpret_cast<char*>(buffer.data()), static_cast<int>(buffer.size()), 0));
}

void Socket::Close()
{
    if (m_handle == INVALID_SOCKET)
        return;
    closesocket(std::exchange(m_handle, INVALID_SOCKET));
    WinsockCleanup();
}
