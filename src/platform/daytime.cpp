/*
 * Fetches a short text from a TCP server that sends it and then closes the connection. The
 * addresses found for the host are tried in turn against one shared deadline, and the first
 * complete reply wins. The sockets are non-blocking, so connecting and reading both wait in poll,
 * where the deadline bounds them.
 */
#include "platform/daytime.h"

#include <array>
#include <cerrno>
#include <memory>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include "platform/file_descriptor.h"

namespace hk::platform {
namespace {

using Deadline = std::chrono::steady_clock::time_point;

constexpr std::size_t kMaxReplyBytes = 1024;

bool WaitUntilReadable(const FileDescriptor& connection, Deadline deadline) {
    // Rounds up, since 0.4 ms cut to 0 would end the wait early. A deadline already past must not
    // reach poll, which takes a negative time as endless.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd request{.fd = connection.get(), .events = POLLIN, .revents = 0};
    return left.count() > 0 && poll(&request, 1, static_cast<int>(left.count())) > 0;
}

std::optional<std::string> ReadFrom(const addrinfo& address, Deadline deadline) {
    const FileDescriptor connection(socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!connection) return std::nullopt;
    if (connect(connection.get(), address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS) {
        return std::nullopt;
    }

    // A connection that fails later wakes the wait too, and the read then reports it.
    std::string reply;
    // Only the server's hang-up, a read of 0 bytes, makes a reply whole. Text cut short by an
    // error, the deadline or the limit is dropped: four full chunks of 256 reach 1024 and give
    // nothing.
    while (reply.size() < kMaxReplyBytes && WaitUntilReadable(connection, deadline)) {
        std::array<char, 256> chunk{};
        const ssize_t length = read(connection.get(), chunk.data(), chunk.size());
        if (length < 0) break;
        if (length == 0) return reply;
        reply.append(chunk.data(), static_cast<std::size_t>(length));
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> QueryDaytime(const std::string& host, int port,
                                        std::chrono::milliseconds timeout) {
    const Deadline deadline = std::chrono::steady_clock::now() + timeout;
    addrinfo hints{};
    // Without a socket type the lookup could list each address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* first = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first) != 0) return std::nullopt;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(first, &freeaddrinfo);

    for (const addrinfo* address = first; address; address = address->ai_next) {
        // An empty reply counts too, since the test is for a value and not for text.
        if (auto reply = ReadFrom(*address, deadline)) return reply;
    }
    return std::nullopt;
}

}  // namespace hk::platform
