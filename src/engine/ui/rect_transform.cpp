/*
 * Keeps a rectangle in step with its parent's by caching where the anchors lie and how far apart
 * they are. The position itself is held by the `Transform`, and the offset from the anchors is
 * worked out from it on demand. A change of size or pivot goes to `UpdateChildren`, which makes
 * each direct child follow its anchors, and so on down for as long as sizes change.
 */
#include "engine/ui/rect_transform.h"

namespace hk {

RectTransform& RectTransform::Of(Object& object) {
    return object.GetOrAdd<RectTransform>();
}

RectTransform& RectTransform::Place(Align point, Vec2 offset, Vec2 size) {
    const Vec2 fraction = Fraction(point);
    return SetAnchors(fraction, fraction).SetPivot(fraction).SetSize(size).SetAnchoredPosition(offset);
}

RectTransform& RectTransform::Stretch(Padding margin) {
    SetAnchors({0, 0}, {1, 1}).SetSizeDelta(-margin.total());
    // The pivot's offset lies between the opposite margins: 10 on the left and 30 on the right,
    // with a pivot of 0.5, give (10 - 30) / 2 = -10.
    return SetAnchoredPosition(margin.Inside({}).At(pivot_));
}

RectTransform& RectTransform::Dock(Align edge, float thickness, Padding margin) {
    const Vec2 point = Fraction(edge);
    // `Top` and `Bottom` have an x fraction of 0.5 and so run along x; `Left` and `Right` run
    // along y.
    const int along = point.x == 0.5f ? 0 : 1;
    Vec2 min = point, max = point, delta(thickness);
    min[along] = 0;
    max[along] = 1;
    delta[along] = -margin.total()[along];
    return SetAnchors(min, max).SetPivot(point).SetSizeDelta(delta).SetAnchoredPosition(
        margin.Inside({}).At(point));
}

Rect RectTransform::WorldRect() const {
    return transform().matrix().Bounds(rect());
}

bool RectTransform::Contains(Vec2 worldPoint) const {
    const Affine& matrix = transform().matrix();
    // A matrix flattened to no area, as by a scale of 0, cannot be inverted, so it contains
    // nothing.
    return Cross(matrix.x, matrix.y) != 0 && rect().Contains(transform().ToLocal(worldPoint));
}

RectTransform& RectTransform::SetSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta_, delta) != delta) UpdateChildren();
    return *this;
}

Vec2 RectTransform::anchoredPosition() const {
    return transform().localPosition() - anchorPoint_;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    transform().SetLocalPosition(anchorPoint_ + position);
    return *this;
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    FollowAnchors();
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    FollowAnchors();
    // Needed even if the anchors did not move, because the rectangle shifts around its pivot and
    // the children hang on the rectangle.
    UpdateChildren();
    return *this;
}

void RectTransform::Cover(Rect box) {
    // Rounding must not count as a change: that would ripple through every descendant, every frame.
    constexpr float kTolerance = 1e-3f;
    if (Distance(box.size(), size()) > kTolerance) SetSize(box.size());
    transform().SetLocalPosition(box.At(pivot_));
}

void RectTransform::OnAdded() {
    FollowAnchors();
    UpdateChildren();
}

void RectTransform::FollowAnchors() {
    const auto* parent = object().parent() ? object().parent()->Get<RectTransform>() : nullptr;
    const Rect outer = parent ? parent->rect() : Rect{};
    const Rect anchors{outer.At(anchorMin_), outer.At(anchorMax_)};

    // Must be read before `anchorPoint_` changes, since it is computed from it.
    const Vec2 offset = anchoredPosition();
    if (std::exchange(anchorPoint_, anchors.At(pivot_)) != anchors.At(pivot_)) SetAnchoredPosition(offset);
    // The size is this span plus `sizeDelta_`, so the children are affected only when the span
    // changes.
    if (std::exchange(anchorSpan_, anchors.size()) != anchors.size()) UpdateChildren();
}

void RectTransform::UpdateChildren() {
    for (Object* child : object().children())
        if (auto* rect = child->Get<RectTransform>()) rect->FollowAnchors();
}

RectTransform& AddRect(Object& parent, std::string name, Vec2 size) {
    return parent.AddChild(std::move(name)).Add<RectTransform>().SetSize(size);
}

}  // namespace hk
