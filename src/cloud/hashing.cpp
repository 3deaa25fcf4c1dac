/*
 * Hashes text with libsodium into hexadecimal and compares two hashes without an early exit.
 */
#include "cloud/hashing.h"

#include <array>
#include <stdexcept>

#include <sodium.h>

namespace hk::cloud {

std::string Hash(std::string_view text) {
    // A local static is initialized once even when threads arrive together; sodium_init answers 1
    // if it already ran, which counts as ready.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not start");

    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), nullptr, 0);
    // Two digits a byte, plus the terminating zero.
    std::array<char, 2 * crypto_generichash_BYTES + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
}

bool SameHash(std::string_view a, std::string_view b) {
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace hk::cloud
