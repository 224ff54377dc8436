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

// The end of an exchange on the tick count, and the longest that any one wait within it may take.
class Deadline {
public:
    static constexpr uint32_t kNoTimeout = 0;  // as Winsock takes it: no limit at all

    Deadline(uint32_t eachWait, uint64_t total);

    // The limit for the next wait, never more than what is left. Throws SocketException with WSAETIMEDOUT once the
    // deadline has passed.
    [[nodiscard]] uint32_t NextWait() const;

private:
    uint32_t m_start;
    uint32_t m_eachWait;
    uint64_t m_total;
};

// Every operation but the destructor throws SocketException when Winsock fails or the deadline passes.
class Socket {
public:
    Socket(int family, int type, int protocol);
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    // The host's first address.
    [[nodiscard]] sockaddr_in ResolveAddress(const OString& host, uint16_t port) const;
    void Connect(const sockaddr_in& address, const Deadline& deadline);
    // Sends all the bytes.
    void Send(ByteSpan bytes, const Deadline& deadline);
    // The number of bytes stored; 0 when the peer has closed the connection.
    [[nodiscard]] size_t Receive(std::span<uint8_t> buffer, const Deadline& deadline);
    // Does nothing when already closed.
    void Close();

private:
    void SetTimeout(uint32_t milliseconds);
    // Connecting in itself has no time-out, so it waits for the socket to become writable.
    void ConnectWithin(const sockaddr_in& address, uint32_t milliseconds);
    void SetBlocking(bool blocking);

    SOCKET m_handle = INVALID_SOCKET;
    int m_family;
    int m_type;
    int m_protocol;
};
