/*
 * Turns a label's text into spans, lays them out and draws the placed glyphs as textured
 * rectangles. Measuring and drawing both go through `Recall`, which parses and lays out again only
 * when something that the layout depends on has changed. Each has its own memo, so measuring does
 * not throw away the layout on screen. Drawing then hands the glyphs one by one to a
 * `GlyphPainter`, which takes letters from the shared glyph cache and inline sprites from a table
 * of names.
 */
#include "engine/ui/label.h"

#include <map>

#include "engine/assets/data.h"
#include "engine/core/log.h"
#include "engine/ui/glyph_cache.h"

namespace hk {
namespace {

// Keeps the layout's box finite when a caller sets no limit, as `PreferredSize` does by default.
constexpr float kUnlimited = 1e6f;
/// An inline sprite's box, in font sizes.
constexpr float kSpriteSize = 1.15f;

using SpriteNames = std::map<std::string, const Sprite*, std::less<>>;

SpriteNames ReadSpriteNames() {
    SpriteNames names;
    ReadData("text/sprites.json", [&names](const Data& data) {
        for (const auto& [name, value] : data.Members()) {
            names[name] = Sprites::Find(value.As<std::string>());
            if (!names[name]) value.Fail("there is no such sprite");
        }
    });
    return names;
}

// Short names and full sprite names end up in one map that lasts as long as the program. A failed
// lookup is kept as null too, so an unknown name is searched for and logged once, not every frame.
const Sprite* FindInlineSprite(const std::string& name) {
    static SpriteNames names = ReadSpriteNames();
    const auto [entry, fresh] = names.try_emplace(name);
    if (fresh) {
        entry->second = Sprites::Find(name);
        if (!entry->second) Log::Warning("a text shows the unknown sprite \"{}\"", name);
    }
    return entry->second;
}

/// Draws glyphs that are placed from the origin of `toWorld`.
class GlyphPainter {
public:
    GlyphPainter(DrawList& list, const Affine& toWorld, FontWeight weight)
        : list_(list),
          toWorld_(toWorld),
          weight_(weight),
          pixelsPerUnit_(Length((list.view() * toWorld).y)) {}

    void DrawLetter(const PlacedGlyph& placed, Color color, float growth = 0, float drop = 0) const {
        const int pixelSize = GlyphCache::PixelSizeFor(placed.size * pixelsPerUnit_);
        // From interface units to half pixels of the glyph's bitmap: a growth of 3 at font size 40
        // and 80 pixels gives 2 * 3 * 80 / 40 = 12, which is 6 pixels.
        const int halfPixels = RoundToInt(2 * growth * static_cast<float>(pixelSize) / placed.size);
        const auto& glyph = GlyphCache::Shared().Find({weight_, placed.code, pixelSize, halfPixels});
        if (!glyph.texture) return;
        const Vec2 pen = placed.pen - Vec2(0, drop);
        const Rect box{pen + glyph.bounds.min * placed.size, pen + glyph.bounds.max * placed.size};
        list_.Add(*glyph.texture, box, toWorld_, {.tint = color});
    }

    void DrawSprite(const PlacedGlyph& placed, const std::string& name, float alpha) const {
        const Sprite* sprite = FindInlineSprite(name);
        if (!sprite) return;
        const Vec2 middle = placed.pen + Vec2(placed.advance, placed.size * Font::kCapHeight) / 2.0f;
        // The longer side becomes 1.15 font sizes: at size 40, a 200 x 100 sprite is scaled by 46
        // / 200 = 0.23 to 46 x 23.
        const float scale = placed.size * kSpriteSize / std::max(sprite->size().x, sprite->size().y);
        list_.Add(*sprite->texture, Rect::Around(middle, sprite->size() * scale), toWorld_,
                  {.tint = kWhite.WithAlpha(alpha)});
    }

private:
    DrawList& list_;
    Affine toWorld_;
    FontWeight weight_;
    float pixelsPerUnit_;
};

}  // namespace

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    shown_.reset();
    measured_.reset();
}

int Label::GlyphCount() const {
    std::size_t count = 0;
    for (const TextSpan& span : Parse()) count += span.sprite.empty() ? span.text.size() : 1;
    return static_cast<int>(count);
}

Vec2 Label::PreferredSize(float width) const {
    return Recall(measured_, {std::min(width, kUnlimited), kUnlimited}, 1).layout.size;
}

const TextLayout& Label::layout() const {
    return Shown().layout;
}

void Label::FitToContent() {
    if (!fitWidth && !fitHeight) return;
    Vec2 size = rectTransform().size();
    const Vec2 preferred = PreferredSize(fitWidth ? maxWidth : size.x);
    // Text that does not wrap can come out wider than `maxWidth`, so the limit is applied again
    // here.
    if (fitWidth) size.x = std::min(preferred.x, maxWidth);
    if (fitHeight) size.y = preferred.y;
    rectTransform().SetSize(size);
}

void Label::Draw(DrawList& list) {
    if (text_.empty() || color.a <= 0) return;
    const Rect rect = rectTransform().rect();
    const Affine toWorld = ArtToWorld(list);
    // Negative padding grows the rectangle by a font size, since outlines, shadows and overhanging
    // letters can reach outside it.
    if (!list.IsVisible(toWorld.Bounds(Padding::All(-fontSize).Inside(rect)))) return;

    const Memo& shown = Shown();
    const auto glyphs = std::views::take(shown.layout.glyphs, std::max(visibleGlyphs, 0));
    const GlyphPainter painter(list, toWorld * Affine::From(rect.min), weight);

    // All outlines go under all letters, or each would cut into its neighbour.
    const auto drawOutlines = [&](float drop) {
        for (const PlacedGlyph& glyph : glyphs) {
            if (glyph.code <= U' ') continue;
            // Small glyphs get a thinner outline: one of size 20 in a label of size 40 gets half.
            // Larger ones keep the full width.
            const float share = std::min(glyph.size / fontSize, 1.0f);
            painter.DrawLetter(glyph, outlineColor.WithAlpha(outlineColor.a * color.a), outlineWidth * share,
                               drop * share);
        }
    };
    // The shadow goes first, so that the outline proper lies over it.
    if (shadowDepth > 0) drawOutlines(shadowDepth);
    if (outlineWidth > 0) drawOutlines(0);

    for (const PlacedGlyph& glyph : glyphs) {
        const TextSpan& span = shown.spans[glyph.span];
        if (!span.sprite.empty()) {
            painter.DrawSprite(glyph, span.sprite, color.a);
        } else if (glyph.code > U' ') {
            painter.DrawLetter(glyph, span.color ? span.color->WithAlpha(span.color->a * color.a) : color);
        }
    }
}

std::vector<TextSpan> Label::Parse() const {
    return richText ? ParseRichText(text_, fontSize) : ParsePlainText(text_, fontSize);
}

// The text is not among the things compared, which is why `SetText` has to clear both memos. The
// reference holds until the same memo is rebuilt or cleared.
const Label::Memo& Label::Recall(std::optional<Memo>& memo, Vec2 box, float smallest) const {
    const TextFormat format{weight, align, wrap, lineHeight, smallest};
    if (!memo || memo->format != format || memo->box != box || memo->fontSize != fontSize ||
        memo->richText != richText) {
        memo = Memo{format, box, fontSize, richText, Parse(), {}};
        // Laid out from the memo's own spans, because `Draw` looks up each glyph's `span` index in
        // them.
        memo->layout = LayOutText(memo->spans, format, box);
    }
    return *memo;
}

const Label::Memo& Label::Shown() const {
    return Recall(shown_, rectTransform().size(), minScale);
}

}  // namespace hk
