/*
 * Turns values into text and fills numbered placeholders in one pass from left to right. Inserted
 * values are not scanned again, so a "{1}" inside one stays as it is.
 */
#include "game/foundation/text/format.h"

#include <charconv>

#include <fmt/format.h>

namespace hk {

std::string ToString(float value) {
    return fmt::format("{:.7g}", value);
}

std::string FormatList(std::string_view pattern, std::span<const std::string> values) {
    std::string text;
    for (auto open = pattern.find('{'); open != std::string_view::npos; open = pattern.find('{')) {
        text += pattern.substr(0, open);
        pattern.remove_prefix(open + 1);

        std::size_t index = 0;
        const auto [end, error] = std::from_chars(pattern.data(), pattern.data() + pattern.size(), index);
        const auto digits = static_cast<std::size_t>(end - pattern.data());
        if (error == std::errc{} && index < values.size() && pattern.substr(digits).starts_with('}')) {
            text += values[index];
            pattern.remove_prefix(digits + 1);
        } else {
            // Only the brace is consumed, so the search resumes right behind it: "{x{0}" with "7"
            // gives "{x7".
            text += '{';
        }
    }
    return text += pattern;
}

}  // namespace hk
