/*
 * Reads a colour from hexadecimal text, and gives nothing for any text that does not fit.
 */
#include "engine/core/color.h"

#include <charconv>

namespace hk {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, 16);
    // Parsing stops at the first character that is no digit, so "#12g" is caught by `end`.
    if (error != std::errc{} || end != last) return std::nullopt;
    switch (text.size()) {
        // Doubles each digit: "#f80" becomes 0xff8800.
        case 3: return Hex((value & 0xf00U) * 0x1100 + (value & 0xf0U) * 0x110 + (value & 0xfU) * 0x11);
        case 6: return Hex(value);
        case 8: return Hex(value >> 8, static_cast<float>(value & 0xffU) / 255);
        default: return std::nullopt;
    }
}

}  // namespace hk
