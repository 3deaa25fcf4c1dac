#pragma once

#include <deque>
#include <vector>

#include "engine/render/renderer.h"

namespace hk {

/// A ribbon through `points`, with the sprite's x axis along it. Widths and lengths are in world units.
class LineRenderer : public Renderer {
public:
    std::vector<Vec2> points;
    /// Whether `points` are in the world or relative to this object.
    bool worldSpace = true;
    bool loop = false;
    /// None draws a plain ribbon.
    const Sprite* sprite = nullptr;
    /// How far one copy of the sprite reaches; 0 stretches one over the whole line.
    float tileLength = 0;
    /// Slides the tiles towards the end of the line, in tiles.
    float scroll = 0;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    Paint paint;

    void SetWidth(float width) { startWidth = endWidth = width; }
    void Draw(DrawList& list) override;
};

/// A ribbon that follows its object and fades away behind it. Each take-out starts a fresh one.
class TrailRenderer final : public LineRenderer {
public:
    TrailRenderer();

    /// How long a point lasts, in game time.
    float seconds = 0.25f;

    void Clear();

private:
    void OnEnable() override { Clear(); }
    void LateUpdate() override;

    std::vector<double> times_;
};

}  // namespace hk
