#pragma once

#include <string_view>

#include "engine/ui/graphic.h"

namespace hk {

/// Shows a sprite, or without one a plain colour, in its rectangle. A raycast target unless told otherwise.
class Image final : public Graphic {
public:
    enum class Mode {
        /// Over the whole rectangle; a nine-slice keeps its borders.
        Stretch,
        /// As large as fits, in its own shape.
        Fit,
        /// In its own shape, cut to the rectangle that it covers.
        Cover,
        Tile
    };

    /// Where the part that `fillAmount` shows begins. The radial ones start at twelve o'clock.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    explicit Image(const Sprite* shown = nullptr, Mode how = Mode::Stretch) : sprite(shown), mode(how) {
        raycastTarget = true;
    }
    explicit Image(std::string_view spriteName, Mode how = Mode::Stretch)
        : Image(&Sprites::Get(spriteName), how) {}

    const Sprite* sprite;
    Mode mode;
    /// Scales a nine-slice's borders, or the tiles.
    float borderScale = 1;
    /// Slides the tiles, in tiles.
    Vec2 tileOffset{0, 0};

    Fill fill = Fill::FromLeft;
    float fillAmount = 1;

    bool grey = false;
    bool additive = false;
    float brightness = 1;
    /// How far a slanted gleam has crossed the picture; none shows at 0 and at 1.
    float shine = 0;

    void SetSprite(std::string_view name) { sprite = &Sprites::Get(name); }
    /// Gives the rectangle the size that the sprite was drawn in.
    void SetNativeSize();

    void Draw(DrawList& list) override;
};

}  // namespace hk
