#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/align.h"

namespace hk {

/// Gives an object a rectangle, held to its parent's rectangle by anchors.
///
/// The object's `Transform` stays the one truth about where the pivot is: move it by either and the other
/// agrees at once. When the parent's rectangle changes, the object keeps its offset from its anchors.
class RectTransform final : public Component {
public:
    /// The object's rectangle, which is added (100 x 100, centred) if it has none.
    static RectTransform& Of(Object& object);

    /// Holds the same point of this rectangle and of the parent's together, `offset` apart (y up).
    RectTransform& Place(Align point, Vec2 offset, Vec2 size);
    /// Fills the parent but for a margin.
    RectTransform& Stretch(Padding margin = {});
    /// Runs along the parent's `Top`, `Bottom`, `Left` or `Right` edge.
    RectTransform& Dock(Align edge, float thickness, Padding margin = {});

    /// In the object's own space, around the pivot.
    Rect rect() const { return {-pivot_ * size(), (1.0f - pivot_) * size()}; }
    /// The upright box around the rectangle in the world.
    Rect WorldRect() const;
    bool Contains(Vec2 worldPoint) const;

    Vec2 size() const { return anchorSpan_ + sizeDelta_; }
    float width() const { return size().x; }
    float height() const { return size().y; }
    RectTransform& SetSize(Vec2 size) { return SetSizeDelta(size - anchorSpan_); }

    /// The size beyond what lies between the anchors.
    Vec2 sizeDelta() const { return sizeDelta_; }
    RectTransform& SetSizeDelta(Vec2 delta);

    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const;
    RectTransform& SetAnchoredPosition(Vec2 position);

    /// Fractions of the parent's rectangle. Setting them keeps `anchoredPosition` and `sizeDelta`.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    RectTransform& SetAnchors(Vec2 min, Vec2 max);

    /// The fraction of the rectangle that sits at the object's position.
    Vec2 pivot() const { return pivot_; }
    RectTransform& SetPivot(Vec2 pivot);

    /// Moves and sizes the rectangle to cover `box`, given in the parent's space, whatever its anchors.
    void Cover(Rect box);

private:
    void OnAdded() override;
    void OnParentChanged() override { FollowAnchors(); }

    void FollowAnchors();
    void UpdateChildren();

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{100};
    // Both in the parent's space, as of the last change of the anchors or of the parent's rectangle.
    Vec2 anchorPoint_{};
    Vec2 anchorSpan_{};
};

/// Makes a child with a rectangle of that size, centred in its parent.
RectTransform& AddRect(Object& parent, std::string name, Vec2 size = {100, 100});

}  // namespace hk
