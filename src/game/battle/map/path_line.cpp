/*
 * Shows a pooled line of arrows, scrolls it while it updates and fades it out. `Setup` activates
 * the object and copies the points, and `Off` starts the fade, which ends by deactivating the
 * object.
 */
#include "game/battle/map/path_line.h"

#include "engine/render/line.h"
#include "engine/scene/time.h"
#include "game/foundation/draw_order.h"

namespace hk {
namespace {

constexpr float kShownSeconds = 10.0f;
constexpr float kTilesPerSecond = 0.3f;

}  // namespace

void PathLine::Setup(std::span<const Vec2> points, bool autoOff) {
    object().SetActive(true);
    line().points.assign(points.begin(), points.end());
    if (autoOff) Invoke("Off", kShownSeconds, [this] { Off(); });
}

void PathLine::Off() {
    StartRoutine(IEOff());
}

void PathLine::Update() {
    line().scroll += kTilesPerSecond * Time::delta();
}

Routine PathLine::IEOff() {
    for (float alpha = 1; alpha > 0;) {
        // Alpha falls by 1 per second, so the fade takes about a second.
        alpha = MoveTowards(alpha, 0, Time::delta());
        SetAlpha(alpha);
        co_await NextFrame();
    }
    // `Setup` does not touch alpha, so it is restored here for the next use.
    SetAlpha(1);
    object().SetActive(false);
}

LineRenderer& PathLine::line() const {
    return Require<LineRenderer>();
}

void PathLine::SetAlpha(float alpha) const {
    line().startColor = line().endColor = kWhite.WithAlpha(alpha);
}

void AddArrowLine(Object& root) {
    auto& line = root.Add<LineRenderer>();
    line.order = DrawOrder::kDecal;
    line.sprite = &Sprites::Get("field/path_hint/arrows");
    const Vec2 tile = line.sprite->size() / kArtUnitsPerWorldUnit;
    // Length and width both come from the sprite's size, which keeps the arrows in proportion.
    line.tileLength = tile.x;
    line.SetWidth(tile.y);
}

void BuildPathLine(Object& root) {
    AddArrowLine(root);
    root.Add<PathLine>();
}

}  // namespace hk
