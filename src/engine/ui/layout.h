#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace hk {

/// How a layout treats the object it is on.
class LayoutElement final : public Component {
public:
    /// Left where it is, like a badge on a corner.
    bool ignore = false;
    /// Above 0, it takes that share of the room which the others leave along a row or column.
    float flex = 0;
};

/// A component whose object's rectangle can take the size of its content: a label or a layout.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;
    /// Resizes the rectangle on the axes that it is set to fit.
    virtual void FitToContent() = 0;
};

/// Arranges its active children that have a rectangle, in sibling order, every frame while it is enabled.
/// A child that is stretched over the whole group counts as its backdrop and is left alone.
class LayoutGroup : public Component, public ILayoutContent {
public:
    Padding padding;
    Align align = Align::Center;
    /// The group's own rectangle takes the size of its content.
    bool fitWidth = false;
    bool fitHeight = false;

    void FitToContent() override;
    void ArrangeChildren();

protected:
    using Items = std::vector<RectTransform*>;

    /// The room that the items need, without the padding.
    virtual Vec2 Measure(const Items& items, Vec2 room) const = 0;
    virtual void Arrange(const Items& items, Rect room) const = 0;

private:
    void OnAdded() override { RectTransform::Of(object()); }
    Items CollectItems() const;
    Rect Room() const;
};

/// A row, left to right, or a column, top to bottom. Children keep their sizes unless they flex or stretch.
class LinearLayout final : public LayoutGroup {
public:
    explicit LinearLayout(Axis direction = Axis::Horizontal, float gap = 0) : axis(direction), spacing(gap) {}

    Axis axis;
    float spacing;
    /// Children are as high as the row, or as wide as the column.
    bool stretch = false;
    /// The first child is the rightmost, or the lowest.
    bool reverse = false;

private:
    Vec2 Measure(const Items& items, Vec2 room) const override;
    void Arrange(const Items& items, Rect room) const override;
};

/// Equal cells, filled row by row from the top.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{};
    /// 0 for as many as fit the width.
    int columns = 0;
    /// A short last row is aligned by itself instead of starting under the first column.
    bool alignLastRow = false;

private:
    Vec2 Measure(const Items& items, Vec2 room) const override;
    void Arrange(const Items& items, Rect room) const override;
    int Columns(const Items& items, float width) const;
};

/// Fits and arranges everything active under `root` now, instead of at the end of the frame.
void RebuildLayout(Object& root);

}  // namespace hk
