#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace hk {

/// Shows UTF-8 text, with the tags of "rich_text.h", shrunk if need be to fit its rectangle. The text is laid
/// out only when it is drawn or measured, so setting it costs next to nothing.
///
/// "text/sprites.json" gives the short names that sprite tags can use besides full sprite names.
class Label final : public Graphic, public ILayoutContent {
public:
    static constexpr int kAllGlyphs = std::numeric_limits<int>::max();

    explicit Label(std::string text = {}, float size = 40) : fontSize(size), text_(std::move(text)) {}

    float fontSize;
    FontWeight weight = FontWeight::Bold;
    Align align = Align::Center;
    bool wrap = false;
    /// From one baseline to the next, in font sizes.
    float lineHeight = 1.2f;
    /// How far the text may shrink to fit; 1 for never.
    float minScale = 0.5f;
    /// Turn it off for what players have typed.
    bool richText = true;

    /// Around the letters, in interface units.
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    /// How far a second outline hangs below the first, which makes the letters stand up.
    float shadowDepth = 0;

    /// The rectangle takes the text's width, up to `maxWidth`, or its height.
    bool fitWidth = false;
    bool fitHeight = false;
    float maxWidth = std::numeric_limits<float>::infinity();

    /// Only so many characters and sprites are drawn, each where it stands in the whole text.
    int visibleGlyphs = kAllGlyphs;

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    /// The number of characters and sprites, without the tags.
    int GlyphCount() const;
    /// The room that the text takes at full size, wrapped (if it wraps) at `width`.
    Vec2 PreferredSize(float width = std::numeric_limits<float>::infinity()) const;
    /// The text as it lies in the rectangle now.
    const TextLayout& layout() const;

    void FitToContent() override;
    void Draw(DrawList& list) override;

private:
    /// A layout and everything besides the text that it depends on.
    struct Memo {
        TextFormat format;
        Vec2 box;
        float fontSize;
        bool richText;
        std::vector<TextSpan> spans;
        TextLayout layout;
    };

    std::vector<TextSpan> Parse() const;
    const Memo& Recall(std::optional<Memo>& memo, Vec2 box, float smallest) const;
    const Memo& Shown() const;

    std::string text_;
    mutable std::optional<Memo> shown_;
    mutable std::optional<Memo> measured_;
};

}  // namespace hk
