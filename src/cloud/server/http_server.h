#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace hk::cloud {

class Database;

/// What a server grants its clients, each and all together.
struct ServerLimits {
    /// The connections that one address may hold open, and so its requests in flight. 0 is for no bound,
    /// as behind a proxy, where every connection comes from the proxy's address.
    int perAddress = 32;
    /// The request bodies and the answers that may be held at once, in bytes, beyond what each connection
    /// holds of its own (see `ClientConnection`).
    std::size_t bufferBytes = std::size_t{200} << 20;
};

/// Serves a database over HTTP for as long as it lives. docs/cloud.md describes the requests, and what a
/// client must keep to: a few threads wait on every connection at once, each request must arrive whole
/// within a few seconds, and the storage is asked on threads of its own, readers apart from writers and
/// each address in its turn, so that a slow client, a crowd from one address or a queue of writes holds up
/// nobody else. Every request is answered within 5 seconds of its last byte, whatever the storage does.
class HttpServer {
public:
    /// Port 0 takes a free one. Throws when it cannot listen.
    HttpServer(const Database& database, const std::string& host, int port, ServerLimits limits = {});

    /// Cuts the requests that are still arriving, answers those that wait for the storage as busy,
    /// interrupts what the storage has begun, and ends.
    ~HttpServer();

    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int port() const;

    /// The URL of a server on that host and port, an IPv6 address in brackets.
    static std::string Url(const std::string& host, int port);

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
};

}  // namespace hk::cloud
