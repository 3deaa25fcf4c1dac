/*
 * Sends the clock's time as text to whoever connects, then closes the connection without reading
 * from it. One thread serves the clients in turn. The constructor opens the listening socket and
 * starts that thread; the destructor ends the thread before it closes the socket.
 */
#include "cloud/server/daytime_server.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace hk::cloud {
namespace {

/// Keeps the thread from spinning while the process is out of file descriptors.
constexpr std::chrono::milliseconds kPauseAfterFailure{10};

int Listen(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // After a failed lookup the list is null, so nothing is freed, the loop is skipped and the
    // throw is reached.
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) found = nullptr;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);

    for (const addrinfo* address = found; address; address = address->ai_next) {
        const int listener = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener < 0) continue;
        const int on = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(listener, address->ai_addr, address->ai_addrlen) == 0 && listen(listener, SOMAXCONN) == 0) {
            return listener;
        }
        close(listener);
    }
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
}

}  // namespace

// Members are initialised in declaration order, so the clock and the socket must be declared
// before the thread that uses them.
DaytimeServer::DaytimeServer(Clock clock, const std::string& host, int port)
    : clock_(std::move(clock)),
      socket_(Listen(host, port)),
      thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

DaytimeServer::~DaytimeServer() {
    // Requested before the wake-up, so that the thread finds it at its next check, after one pause
    // for the failed accept.
    thread_.request_stop();
    shutdown(socket_, SHUT_RDWR);  // Wakes the thread from its accept.
    thread_.join();
    close(socket_);
}

// Asks the socket itself, so a server started on port 0 reports the port the system chose.
int DaytimeServer::port() const {
    sockaddr_storage storage{};
    auto* address = reinterpret_cast<sockaddr*>(&storage);
    socklen_t size = sizeof storage;
    std::array<char, NI_MAXSERV> service{};
    getsockname(socket_, address, &size);
    getnameinfo(address, size, nullptr, 0, service.data(), service.size(), NI_NUMERICSERV);
    return std::stoi(service.data());
}

void DaytimeServer::Serve(const std::stop_token& stop) const {
    while (!stop.stop_requested()) {
        const int client = accept(socket_, nullptr, nullptr);
        if (client < 0) {
            std::this_thread::sleep_for(kPauseAfterFailure);
            continue;
        }
        const std::string reply = FormatDaytime(clock_());
        // A client that has gone raises no SIGPIPE, and one that does not read cannot hold up the
        // thread.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        close(client);
    }
}

}  // namespace hk::cloud
