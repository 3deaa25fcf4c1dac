#pragma once

#include <string>
#include <string_view>

namespace hk::cloud {

/// A cryptographic hash of the text, in hexadecimal.
std::string Hash(std::string_view text);

/// Compares in a time that does not tell where the two differ.
bool SameHash(std::string_view a, std::string_view b);

}  // namespace hk::cloud
