#pragma once

#include <memory>
#include <string>
#include <thread>

namespace hk::cloud {

class Database;

/// Serves a database over HTTP for as long as it lives. docs/cloud.md describes the requests.
class HttpServer {
public:
    /// Port 0 takes a free one. Throws when it cannot listen.
    HttpServer(const Database& database, const std::string& host, int port);

    /// Lets the requests under way finish.
    ~HttpServer();

    int port() const { return port_; }

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
    int port_;
    std::jthread thread_;
};

}  // namespace hk::cloud
