#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/align.h"
#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"

namespace hk {

struct TextFormat {
    FontWeight weight = FontWeight::Bold;
    Align align = Align::Center;
    bool wrap = false;
    /// From one baseline to the next, in font sizes.
    float lineHeight = 1.2f;
    /// How far the text may shrink to fit its box; 1 for never.
    float minScale = 1;

    bool operator==(const TextFormat&) const = default;
};

/// A character or an inline sprite at its place.
struct PlacedGlyph {
    char32_t code = 0;
    /// The index of its span.
    std::size_t span = 0;
    /// On the baseline, from the box's lower left corner.
    Vec2 pen{};
    float size = 0;
    float advance = 0;
};

struct TextLayout {
    /// One for every character and sprite, blanks included.
    std::vector<PlacedGlyph> glyphs;
    Vec2 size{};
    int lines = 0;
    /// What shrinking left of the sizes asked for.
    float scale = 1;
    bool overflows = false;
};

/// Breaks the spans into lines and aligns them in a box, as large as fits. Centred lines come out about
/// equally long.
TextLayout LayOutText(std::span<const TextSpan> spans, const TextFormat& format, Vec2 box);

}  // namespace hk
