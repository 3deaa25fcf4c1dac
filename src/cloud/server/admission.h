#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>

#include <boost/asio/ip/address.hpp>

#include "cloud/server/tally.h"

namespace hk::cloud {

/// Who a client is, for its share: an IPv4 address (also one mapped into IPv6), or the /64 that a host on
/// IPv6 is usually given whole. The two never meet.
std::uint64_t ClientOf(const boost::asio::ip::address& address);

/// Which connections a server takes: each client up to its share, and all of them up to the cap.
class Admission {
public:
    /// A `perClient` of 0 is for no share, as behind a proxy.
    Admission(int perClient, int cap) : perClient_(perClient), cap_(cap) {}

    /// Counts a new connection from that client in, or says why not.
    std::optional<Refused> Admit(std::uint64_t client);

    /// For each connection that was admitted, once it has gone.
    void Leave(std::uint64_t client);

    int connections() const;

private:
    const int perClient_;
    const int cap_;
    mutable std::mutex mutex_;
    int connections_ = 0;
    std::unordered_map<std::uint64_t, int> clients_;
};

}  // namespace hk::cloud
