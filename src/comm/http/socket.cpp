// The Winsock calls behind Socket.
#include "comm/http/socket.h"

#include "platform/handles.h"

#include <algorithm>
#include <utility>

namespace {

// Turns Winsock failures into SocketException and runs a connection from address look-up to
// closing. A Socket starts Winsock and opens its handle in the constructor; then ResolveAddress
// gives the address that Connect takes, and Send and Receive follow. Connect, Send and Receive ask
// the same Deadline how long they may still wait, so one exchange shares a single time budget.
// Close, which the destructor also calls, gives up the handle and balances the start of Winsock.
constexpr WORD kWinsockVersion = MAKEWORD(2, 2);
constexpr long kMillisecondsPerSecond = 1000;
constexpr long kMicrosecondsPerMillisecond = 1000;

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
    // The results are released only after a successful look-up, hence the order of the check and
    // the ScopeExit. The resolver returns its error code directly, so WSAGetLastError is not
    // needed.
    AddressInfo* results = nullptr;
    if (const int error = lookUp(host, nullptr, &hints, &results))
        throw SocketException(error);
    const ScopeExit releaseResults([&] { release(results); });
    // The address is copied into the return value before the ScopeExit frees the list it comes
    // from. The cast holds for IPv4 results, so the hints must ask for that family.
    return reinterpret_cast<const sockaddr_in*>(results->ai_addr)->sin_addr;
}

}  // namespace

Deadline::Deadline(uint32_t eachWait, uint64_t total) : m_start(GetTickCount()), m_eachWait(eachWait), m_total(total) {}

uint32_t Deadline::NextWait() const
{
    // Without a limit for one wait the total is not looked at either.
    if (m_eachWait == kNoTimeout)
        return kNoTimeout;
    // The subtraction is cut to 32 bits, so it survives the tick count's return to zero after
    // about 49.7 days: from 0xFFFFFF00 to 0x00000100 is 0x200, or 512 ms.
    const uint64_t elapsed = static_cast<DWORD>(GetTickCount() - m_start);
    if (elapsed >= m_total)
        throw SocketException(WSAETIMEDOUT);
    // With 5000 ms a wait, 12000 in total and 9000 elapsed, this gives 3000. The check above
    // leaves at least 1, so a nearly spent deadline cannot turn into 0, which means no limit.
    return static_cast<uint32_t>(std::min<uint64_t>(m_eachWait, m_total - elapsed));
}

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
        // The error is read before the clean-up, which may replace it. The clean-up is done here
        // because no destructor runs for an object whose constructor throws.
        const int error = WSAGetLastError();
        WinsockCleanup();
        throw SocketException(error);
    }
}

Socket::~Socket()
{
    // An exception that left a destructor would end the process.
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

void Socket::Connect(const sockaddr_in& address, const Deadline& deadline)
{
    const uint32_t wait = deadline.NextWait();
    if (wait == Deadline::kNoTimeout)
        Check(connect(m_handle, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    else
        ConnectWithin(address, wait);
}

void Socket::ConnectWithin(const sockaddr_in& address, uint32_t milliseconds)
{
    SetBlocking(false);
    // A non-blocking connect normally reports WSAEWOULDBLOCK and goes on in the background. One
    // that succeeds at once also goes through select, which then returns immediately.
    if (connect(m_handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == SOCKET_ERROR &&
        WSAGetLastError() != WSAEWOULDBLOCK)
        throw SocketException(WSAGetLastError());

    fd_set connected;
    fd_set failed;
    FD_ZERO(&connected);
    FD_ZERO(&failed);
    FD_SET(m_handle, &connected);
    FD_SET(m_handle, &failed);
    // 1500 ms becomes 1 second and 500000 microseconds.
    timeval limit{.tv_sec = static_cast<long>(milliseconds / kMillisecondsPerSecond),
                  .tv_usec = static_cast<long>(milliseconds % kMillisecondsPerSecond) * kMicrosecondsPerMillisecond};
    // Winsock ignores the first argument. It reports a completed connection in the write set and a
    // failed one in the exception set, so both are watched.
    if (Check(select(0, nullptr, &connected, &failed, &limit)) == 0)
        throw SocketException(WSAETIMEDOUT);
    if (FD_ISSET(m_handle, &failed)) {
        int error = 0;
        int size = sizeof error;
        getsockopt(m_handle, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size);
        throw SocketException(error != 0 ? error : WSAECONNREFUSED);
    }
    // Send and Receive rely on blocking mode: otherwise they would fail with WSAEWOULDBLOCK
    // instead of waiting for their time-out.
    SetBlocking(true);
}

void Socket::SetBlocking(bool blocking)
{
    u_long nonBlocking = blocking ? 0 : 1;
    Check(ioctlsocket(m_handle, static_cast<long>(FIONBIO), &nonBlocking));
}

void Socket::Send(ByteSpan bytes, const Deadline& deadline)
{
    while (!bytes.empty()) {
        // The time-out is set anew for each part, so that many short sends cannot outlast the
        // total.
        SetTimeout(deadline.NextWait());
        // One send may take fewer bytes than offered: if 4096 of 10000 go out, the loop continues
        // with the last 5904. Check throws before SOCKET_ERROR, which is -1, could be used as a
        // count.
        bytes = bytes.subspan(Check(send(m_handle, AsText(bytes).data(), static_cast<int>(bytes.size()), 0)));
    }
}

size_t Socket::Receive(std::span<uint8_t> buffer, const Deadline& deadline)
{
    SetTimeout(deadline.NextWait());
    return Check(recv(m_handle, reinterpret_cast<char*>(buffer.data()), static_cast<int>(buffer.size()), 0));
}

void Socket::Close()
{
    if (m_handle == INVALID_SOCKET)
        return;
    // The member is cleared before anything can throw, so a later Close, including the
    // destructor's, does not close the handle or clean up Winsock a second time.
    closesocket(std::exchange(m_handle, INVALID_SOCKET));
    WinsockCleanup();
}
