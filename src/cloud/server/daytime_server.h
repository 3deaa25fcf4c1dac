#pragma once

#include <string>
#include <thread>

#include "cloud/instant.h"

namespace hk::cloud {

/// Answers the daytime protocol for as long as it lives: whoever connects is told the time and hung up on.
class DaytimeServer {
public:
    /// Port 0 takes a free one. Throws when it cannot listen.
    DaytimeServer(Clock clock, const std::string& host, int port);
    ~DaytimeServer();

    int port() const;

private:
    void Serve(const std::stop_token& stop) const;

    Clock clock_;
    int socket_;
    std::jthread thread_;
};

}  // namespace hk::cloud
