#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>

namespace hk {
namespace {

constexpr float kSuperscriptScale = 0.6f;
constexpr float kSuperscriptRise = 0.22f;
constexpr float kSpriteAdvance = 1.2f;
constexpr float kShrinkStep = 0.95f;
// A box made from a measured size has to hold that text despite rounding.
constexpr float kSlack = 0.05f;

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float fontSize = 0;
};

struct Lines {
    std::vector<Line> list;
    Vec2 size{};
    bool splitsWord = false;
};

bool IsBlank(const PlacedGlyph& glyph) {
    return glyph.code == U' ' || glyph.code == U'\n';
}

/// The glyphs at full size, each with its advance and, in `pen.y`, its rise above the baseline.
std::vector<PlacedGlyph> Shape(std::span<const TextSpan> spans, Font& font) {
    std::vector<PlacedGlyph> glyphs;
    for (std::size_t index = 0; index < spans.size(); ++index) {
        const TextSpan& span = spans[index];
        const float size = span.size * (span.superscript ? kSuperscriptScale : 1);
        const Vec2 rise(0, span.superscript ? span.size * kSuperscriptRise : 0);
        if (!span.sprite.empty()) glyphs.push_back({0, index, rise, size, size * kSpriteAdvance});

        for (std::size_t i = 0; i < span.text.size(); ++i) {
            const char32_t code = span.text[i] < U' ' && span.text[i] != U'\n' ? U' ' : span.text[i];
            float advance = code == U'\n' ? 0 : font.Advance(code);
            if (i + 1 < span.text.size()) advance += font.Kerning(code, span.text[i + 1]);
            glyphs.push_back({code, index, rise, size, size * advance});
        }
    }
    return glyphs;
}

/// Where the line that starts at `begin` ends: after a line feed, or after the last word that fits.
std::size_t FindLineEnd(std::span<const PlacedGlyph> glyphs, std::size_t begin, float width,
                        bool& splitsWord) {
    std::size_t lastBreak = begin;
    float x = 0;
    for (std::size_t i = begin; i < glyphs.size(); ++i) {
        if (glyphs[i].code == U'\n') return i + 1;
        x += glyphs[i].advance;
        if (IsBlank(glyphs[i])) {
            lastBreak = i + 1;
        } else if (x > width && i > begin) {
            if (lastBreak > begin) return lastBreak;
            splitsWord = true;
            return i;
        }
    }
    return glyphs.size();
}

Line MeasureLine(std::span<const PlacedGlyph> glyphs, std::size_t begin, std::size_t end) {
    Line line{begin, end};
    float x = 0;
    for (const PlacedGlyph& glyph : glyphs.subspan(begin, end - begin)) {
        x += glyph.advance;
        if (!IsBlank(glyph)) line.width = x;
        line.fontSize = std::max(line.fontSize, glyph.size);
    }
    return line;
}

Lines BreakLines(std::span<const PlacedGlyph> glyphs, const TextFormat& format, float width) {
    if (!format.wrap) width = std::numeric_limits<float>::infinity();
    Lines lines;
    for (std::size_t begin = 0; begin < glyphs.size(); begin = lines.list.back().end) {
        const Line line = MeasureLine(glyphs, begin, FindLineEnd(glyphs, begin, width, lines.splitsWord));
        lines.list.push_back(line);
        lines.size = {std::max(lines.size.x, line.width), lines.size.y + line.fontSize * format.lineHeight};
    }
    return lines;
}

/// The same number of lines made as narrow as they can be, which leaves no word stranded on the last.
Lines EvenOut(std::span<const PlacedGlyph> glyphs, const TextFormat& format, Lines lines) {
    while (lines.list.size() > 1 && !lines.splitsWord) {
        Lines narrower = BreakLines(glyphs, format, lines.size.x - 1);
        if (narrower.list.size() != lines.list.size() || narrower.splitsWord ||
            narrower.size.x >= lines.size.x)
            break;
        lines = std::move(narrower);
    }
    return lines;
}

void Place(TextLayout& layout, const Lines& lines, const TextFormat& format, Vec2 box) {
    const Vec2 align = Fraction(format.align);
    float top = (box.y - layout.size.y) * align.y + layout.size.y;
    for (const Line& line : lines.list) {
        // Capitals sit in the middle of their line, which is what looks centred on a button.
        const float fontSize = line.fontSize * layout.scale;
        const float baseline = top - fontSize * (format.lineHeight + Font::kCapHeight) / 2;
        float x = (box.x - line.width * layout.scale) * align.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            PlacedGlyph& glyph = layout.glyphs[i];
            glyph.pen = {x, baseline + glyph.pen.y * layout.scale};
            glyph.size *= layout.scale;
            glyph.advance *= layout.scale;
            x += glyph.advance;
        }
        top -= fontSize * format.lineHeight;
    }
}

}  // namespace

TextLayout LayOutText(std::span<const TextSpan> spans, const TextFormat& format, Vec2 box) {
    TextLayout layout;
    layout.glyphs = Shape(spans, Font::Get(format.weight));

    Lines lines;
    for (;; layout.scale = std::max(format.minScale, layout.scale * kShrinkStep)) {
        const Vec2 room = (box + kSlack) / layout.scale;
        lines = BreakLines(layout.glyphs, format, room.x);
        // A single line needs no room for the gap to a next one.
        const float height = lines.list.size() == 1 ? lines.list[0].fontSize : lines.size.y;
        layout.overflows = lines.size.x > room.x || height > room.y;
        if ((!layout.overflows && !lines.splitsWord) || layout.scale <= format.minScale) break;
    }
    if (Fraction(format.align).x == 0.5f) lines = EvenOut(layout.glyphs, format, std::move(lines));
    layout.size = lines.size * layout.scale;
    layout.lines = static_cast<int>(lines.list.size());
    Place(layout, lines, format, box);
    return layout;
}

}  // namespace hk
