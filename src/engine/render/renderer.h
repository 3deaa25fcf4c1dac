#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace hk {

/// A component that draws. In the world, renderers are drawn by `order`, then from high z to low, then in
/// hierarchy order, by each camera that sees their object's layer. Drawing never changes the game.
class Renderer : public Component {
public:
    int order = 0;

    virtual void Draw(DrawList& list) = 0;
    /// True for a renderer that draws everything on and below its object itself, as a canvas does.
    virtual bool drawsDescendants() const { return false; }
    /// True while what it draws hides the whole screen: nothing drawn before it is drawn at all, and so no
    /// picture is read for it.
    virtual bool coversScreen() const { return false; }

protected:
    /// From art units around this object to the world, in the field and under a canvas alike.
    Affine ArtToWorld(const DrawList& list) const { return transform().matrix().Scaled(list.artScale); }
};

/// Draws one sprite around its pivot.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string_view spriteName, int drawOrder = 0)
        : sprite(&Sprites::Get(spriteName)) {
        order = drawOrder;
    }

    const Sprite* sprite = nullptr;
    Paint paint;
    /// When set, the sprite is nine-sliced to this size in art units, centred.
    Vec2 slicedSize{0, 0};

    void Draw(DrawList& list) override;
};

/// Fills `list` with what the world's cameras see.
void DrawWorld(DrawList& list);

}  // namespace hk
