#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "cloud/protocol.h"

namespace httplib {
struct Request;
}

namespace hk::cloud {

class Database;

/// Answers one request for `/v1/OPERATION` as the server does, whatever the request holds.
Answer Serve(const Database& database, std::string_view operationName, const httplib::Request& http);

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
