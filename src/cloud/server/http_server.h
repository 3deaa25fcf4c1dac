#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "cloud/protocol.h"

namespace hk::cloud {

class Database;

/// What the server reads of a request besides its operation: the Authorization header, the fields of the
/// query and the body.
struct WireRequest {
    std::string authorization;
    std::string path;
    std::string orderBy;
    std::string limit;
    std::string revision;
    std::string body;
};

/// Fills in the fields that a URL's query (what follows the `?`) gives, decoding them as a form is encoded.
/// The first of a repeated field counts; the others are left as they are.
void ReadQuery(std::string_view query, WireRequest& request);

/// Answers one request for `/v1/OPERATION` as the server does, whatever the request holds.
Answer Serve(const Database& database, std::string_view operationName, const WireRequest& request);

/// What a server grants its clients, each and all together.
struct ServerLimits {
    /// The connections that one address may hold open, and so its requests in flight. 0 is for no bound,
    /// as behind a proxy, where every connection comes from the proxy's address.
    int perAddress = 32;
    /// The request bodies and the answers that may be held at once, in bytes.
    std::size_t bufferBytes = std::size_t{200} << 20;
};

/// Serves a database over HTTP for as long as it lives. docs/cloud.md describes the requests, and what a
/// client must keep to: a few threads wait on every connection at once, each request must arrive whole
/// within a few seconds, and the storage is asked on threads of its own, readers apart from writers and
/// each address in its turn, so that a slow client, a crowd from one address or a queue of writes holds up
/// nobody else.
class HttpServer {
public:
    /// Port 0 takes a free one. Throws when it cannot listen.
    HttpServer(const Database& database, const std::string& host, int port, ServerLimits limits = {});

    /// Cuts the requests that are still arriving, answers those that the storage has begun, and ends.
    ~HttpServer();

    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int port() const;

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
};

}  // namespace hk::cloud
