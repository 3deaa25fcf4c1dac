/*
 * Translates operations to names and credentials to a header, both ways, and checks ids and
 * fingerprints text.
 */
#include "cloud/protocol.h"

#include <algorithm>
#include <array>

#include "cloud/hashing.h"

namespace hk::cloud {
namespace {

// Indexed by the value of the enumerator, so the order must be that of Operation: Read is 2 and
// finds "read". A new operation goes to the same position in both.
constexpr std::array<std::string_view, 8> kOperationNames = {"sign-in", "time",   "read", "rank",
                                                             "write",   "remove", "swap", "roll-over"};
constexpr std::size_t kMinIdLength = 2;
constexpr std::size_t kMaxIdLength = 64;
constexpr std::string_view kIdAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.";
constexpr std::string_view kBearer = "Bearer ";

}  // namespace

std::string_view NameOf(Operation operation) {
    return kOperationNames.at(static_cast<std::size_t>(operation));
}

std::optional<Operation> OperationNamed(std::string_view name) {
    const auto found = std::ranges::find(kOperationNames, name);
    if (found == kOperationNames.end()) return std::nullopt;
    return static_cast<Operation>(found - kOperationNames.begin());
}

bool IsPlayerId(std::string_view text) {
    return text.size() >= kMinIdLength && text.size() <= kMaxIdLength &&
           text.find_first_not_of(kIdAlphabet) == std::string_view::npos;
}

std::string RevisionOf(std::string_view json) {
    return Hash(json);
}

std::string ToAuthorization(const Credentials& credentials) {
    return std::string(kBearer) + credentials.id + ':' + credentials.secret;
}

Credentials FromAuthorization(std::string_view header) {
    // The first colon ends the id, as kIdAlphabet has none, while a secret may hold more: "Bearer
    // ab:c:d" gives the id ab and the secret c:d.
    const auto colon = header.find(':');
    if (!header.starts_with(kBearer) || colon == std::string_view::npos) return {};
    return {std::string(header.substr(kBearer.size(), colon - kBearer.size())),
            std::string(header.substr(colon + 1))};
}

}  // namespace hk::cloud
