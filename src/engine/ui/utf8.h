#pragma once

#include <string>
#include <string_view>

namespace hk::utf8 {

/// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t Next(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace hk::utf8
