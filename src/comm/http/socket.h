// A blocking IPv4 socket that keeps Winsock started for as long as it is open.
#pragma once

#include "foundation/byte_reader.h"
#include "foundation/string.h"
#include "platform/win32.h"
#include "services/exception.h"

#include <cstdint>
#include <span>

// The code is the Winsock error.
class SocketException : public OException {
public:
    explicit SocketException(int code) : OException(code) {}
};

// Both throw SocketException.
void WinsockStartup();
void WinsockCleanup();

// Every operation but the destructor throws SocketException when Winsock fails.
class Socket {
public:
    static constexpr uint32_t kNoTimeout = 0;

    Socket(int family, int type, int protocol);
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    // Limits each single send and receive. Connecting has no time-out of its own.
    void SetTimeout(uint32_t milliseconds);
    // The host's first address.
    [[nodiscard]] sockaddr_in ResolveAddress(const OString& host, uint16_t port) const;
    void Connect(const sockaddr_in& address);
    // Sends all the bytes.
    void Send(ByteSpan bytes);
    // The number of bytes stored; 0 when the peer has closed the connection.
    [[nodiscard]] size_t Receive(std::span<uint8_t> buffer);
    // Does nothing when already closed.
    void Close();

private:
    SOCKET m_handle = INVALID_SOCKET;
    int m_family;
    int m_type;
    int m_protocol;
};
