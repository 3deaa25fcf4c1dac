/*
 * Turns an address into the number a client is counted under, and counts open connections per
 * client and in total under one mutex, so each admission needs one Leave with the same number.
 */
#include "cloud/server/admission.h"

namespace hk::cloud {

std::uint64_t ClientOf(const boost::asio::ip::address& address) {
    namespace ip = boost::asio::ip;
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return ClientOf(ip::make_address_v4(ip::v4_mapped, address.to_v6()));
    }
    if (address.is_v4()) return address.to_v4().to_uint();
    const auto bytes = address.to_v6().to_bytes();
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i) prefix = prefix << 8 | bytes[i];
    // Kept apart from every IPv4 address, which takes only the low 32 bits.
    return prefix | std::uint64_t{1} << 63;
}

std::optional<Refused> Admission::Admit(std::uint64_t client) {
    const std::lock_guard lock(mutex_);
    const auto known = clients_.find(client);
    const int fromClient = known == clients_.end() ? 0 : known->second;
    if (perClient_ > 0 && fromClient >= perClient_) return Refused::Share;
    if (connections_ >= cap_) return Refused::Cap;
    // Counted only once both limits have passed, so a refusal needs no Leave.
    ++clients_[client];
    ++connections_;
    return std::nullopt;
}

void Admission::Leave(std::uint64_t client) {
    const std::lock_guard lock(mutex_);
    --connections_;
    // The entry goes with the client's last connection, which keeps the map to clients connected
    // now.
    if (const auto known = clients_.find(client); known != clients_.end() && --known->second == 0) {
        clients_.erase(known);
    }
}

int Admission::connections() const {
    const std::lock_guard lock(mutex_);
    return connections_;
}

}  // namespace hk::cloud
