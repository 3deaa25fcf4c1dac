/*
 * Sizes layout groups to their content and places their children in rows, columns or grids. A
 * group collects the children that take part, and its subclass measures them for `FitToContent`
 * and positions them for `ArrangeChildren`. Both work inside the rectangle less its padding, so
 * the padding is added back when fitting. `RebuildLayout` runs these steps over a whole hierarchy,
 * in an order that lets wrapped text settle its height before its parents measure it.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

namespace hk {
namespace {

float FlexOf(const RectTransform& item) {
    const auto* element = item.Get<LayoutElement>();
    return element ? element->flex : 0;
}

// A `LayoutElement` decides alone, so a child stretched over the group still takes part if it has
// one that does not ignore the layout.
bool IsArranged(const RectTransform& item) {
    if (const auto* element = item.Get<LayoutElement>()) return !element->ignore;
    return item.anchorMax() - item.anchorMin() != Vec2{1, 1};
}

/// What the item asks for on an axis: nothing where its anchors tie its size to the group's.
float OwnSize(const RectTransform& item, int axis) {
    return item.anchorMin()[axis] == item.anchorMax()[axis] ? item.size()[axis] : 0;
}

/// A box of that size at the aligned place in `room`.
Rect Aligned(Vec2 size, const Rect& room, Align align) {
    // Content larger than the room makes the difference negative and sticks out: centred, 140 in a
    // room of 100 starts at -20.
    const Vec2 min = room.min + (room.size() - size) * Fraction(align);
    return {min, min + size};
}

}  // namespace

void LayoutGroup::FitToContent() {
    if (!enabled() || (!fitWidth && !fitHeight)) return;
    auto& rect = Require<RectTransform>();
    const Vec2 needed = Measure(CollectItems(), Room().size()) + padding.total();
    rect.SetSize({fitWidth ? needed.x : rect.width(), fitHeight ? needed.y : rect.height()});
}

void LayoutGroup::ArrangeChildren() {
    if (enabled()) Arrange(CollectItems(), Room());
}

LayoutGroup::Items LayoutGroup::CollectItems() const {
    Items items;
    items.reserve(object().childCount());
    for (const Object* child : object().children()) {
        auto* rect = child->Get<RectTransform>();
        if (rect && child->activeSelf() && IsArranged(*rect)) items.push_back(rect);
    }
    return items;
}

Rect LayoutGroup::Room() const {
    return padding.Inside(Require<RectTransform>().rect());
}

Vec2 LinearLayout::Measure(const Items& items, Vec2) const {
    const int along = static_cast<int>(axis);
    const int across = 1 - along;
    Vec2 size{0, 0};
    for (const RectTransform* item : items) {
        // Flexible items count as 0 but still bring their gap: 50, a flexible one and 30 with
        // spacing 10 need 100.
        size[along] += (FlexOf(*item) > 0 ? 0 : item->size()[along]) + (item == items.front() ? 0 : spacing);
        size[across] = std::max(size[across], OwnSize(*item, across));
    }
    return size;
}

void LinearLayout::Arrange(const Items& items, Rect room) const {
    const int along = static_cast<int>(axis);
    const int across = 1 - along;
    float totalFlex = 0;
    for (const RectTransform* item : items) totalFlex += FlexOf(*item);

    Vec2 needed = Measure(items, room.size());
    // Crowded rows leave nothing to share, so flexible items shrink to 0. Otherwise a room of 400
    // with 100 needed has 300 spare, which flexes of 1 and 2 split into 100 and 200.
    const float spare = totalFlex > 0 ? std::max(0.0f, room.size()[along] - needed[along]) : 0;
    needed[along] += spare;
    const Rect run = Aligned(needed, room, align);
    // Since y points up, a column that is not reversed starts at the maximum and works down, while
    // a row starts at the minimum.
    const bool ascending = (axis == Axis::Horizontal) != reverse;

    float used = 0;
    for (RectTransform* item : items) {
        Vec2 size = item->size();
        if (FlexOf(*item) > 0) size[along] = spare * FlexOf(*item) / totalFlex;
        if (stretch) size[across] = room.size()[across];

        // Only the place across the axis is kept from this; the next line replaces the one along
        // it.
        Vec2 min = Aligned(size, room, align).min;
        min[along] = ascending ? run.min[along] + used : run.max[along] - used - size[along];
        item->Cover({min, min + size});
        used += size[along] + spacing;
    }
}

int GridLayout::Columns(const Items& items, float width) const {
    if (columns > 0) return columns;
    // The width is to follow from the content here, so it cannot decide the columns: everything
    // goes in one row.
    if (fitWidth) return std::max(1, static_cast<int>(items.size()));
    constexpr float kSlack = 0.01f;
    // A row has one gap fewer than cells, hence the added spacing: (320 + 10) / (100 + 10) gives
    // 3. The slack keeps a width of 319.999 from losing the third column.
    return std::max(1, static_cast<int>((width + spacing.x + kSlack) / (cellSize.x + spacing.x)));
}

Vec2 GridLayout::Measure(const Items& items, Vec2 room) const {
    // Without this, taking off the last gap would give an empty grid a negative height.
    if (items.empty()) return {0, 0};
    const int count = static_cast<int>(items.size());
    const int perRow = Columns(items, room.x);
    return Vec2(perRow, (count + perRow - 1) / perRow) * (cellSize + spacing) - spacing;
}

void GridLayout::Arrange(const Items& items, Rect room) const {
    const int count = static_cast<int>(items.size());
    const int perRow = Columns(items, room.size().x);
    const Rect grid = Aligned(Measure(items, room.size()), room, align);
    const Vec2 pitch = cellSize + spacing;

    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // Empty cells in the last row, and 0 for full rows. With 7 items in rows of 3 it is 9 - 7
        // = 2, so centring moves the last item by 2 * 0.5 = 1 column.
        const int missing = alignLastRow ? std::max(0, (row + 1) * perRow - count) : 0;
        const float column = static_cast<float>(i % perRow) + static_cast<float>(missing) * Fraction(align).x;
        const Vec2 min{grid.min.x + column * pitch.x,
                       grid.max.y - static_cast<float>(row) * pitch.y - cellSize.y};
        items[i]->Cover({min, min + cellSize});
    }
}

void RebuildLayout(Object& root) {
    // Widths go down the hierarchy first, since they decide how text wraps; heights then come back up.
    auto* group = root.Get<LayoutGroup>();
    if (group) group->ArrangeChildren();
    for (Object* child : root.children())
        if (child->activeSelf()) RebuildLayout(*child);
    if (auto* content = root.Get<ILayoutContent>()) content->FitToContent();
    // Arranged a second time because the children, and perhaps the group itself, have changed size
    // since the first pass.
    if (group) group->ArrangeChildren();
}

}  // namespace hk
