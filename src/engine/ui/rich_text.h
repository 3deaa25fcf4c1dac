#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace hk {

/// A run of characters in one style, or a single inline sprite.
struct TextSpan {
    std::u32string text;
    std::string sprite;
    std::optional<Color> color;
    float size = 0;
    bool superscript = false;
};

/// Splits UTF-8 markup into spans, starting from the font size `size`.
///
/// The tags are `<color=#rrggbb>` (also `#rgb`, `#rrggbbaa` or a name), `<size=50>` (also `80%`, `+4`),
/// `<sup>`, `<br>` and `<sprite name=gem>`. Quotes around values are optional, a tag left open lasts to the
/// end, a stray closing tag is dropped, and anything else in angle brackets is ordinary text.
std::vector<TextSpan> ParseRichText(std::string_view markup, float size);

/// The text as one span, angle brackets and all: for what players have typed.
std::vector<TextSpan> ParsePlainText(std::string_view text, float size);

/// The characters that markup shows, without its tags and sprites.
std::string StripTags(std::string_view markup);

}  // namespace hk
