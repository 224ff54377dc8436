// A TCP listener on loopback that takes the driver's form posts.
#pragma once

#include "platform/win32.h"

#include <functional>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class HttpListener {
public:
    using Form = std::map<std::string, std::string>;
    // Gives the bytes to send back before closing, or nothing to leave the caller waiting. Runs on a thread of its own.
    using Handler = std::function<std::optional<std::string>(const Form&)>;

    explicit HttpListener(Handler handler);
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;
    ~HttpListener();

    // Moves to a port, any free one for 0. Returns the port, or 0 when it is taken.
    uint16_t Listen(uint16_t port);
    void Stop();

    [[nodiscard]] static std::string Response(int status, const std::string& body);

private:
    void Accept(SOCKET listener);
    void Serve(SOCKET connection) const;

    Handler m_handler;
    std::recursive_mutex m_mutex;
    SOCKET m_socket = INVALID_SOCKET;
    std::thread m_acceptor;
    std::list<std::future<void>> m_connections;  // the acceptor's own while it runs
};
