/*
 * Carries out the chained calls of Widget on a plain object. Calls that place or stretch it tell
 * the parent's layout to ignore it, and calls that set a size first stop the label or layout group
 * from fitting its content, which would undo that size. Nothing here puts an object back in line
 * once it has left it.
 */
#include "game/foundation/kit/widget.h"

#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace hk::kit::detail {
namespace {

RectTransform& TakeOutOfLine(Object& object) {
    object.GetOrAdd<LayoutElement>().ignore = true;
    return RectTransform::Of(object);
}

template <class Content>
void StopFitting(Content* content, bool width, bool height) {
    if (!content) return;
    if (width) content->fitWidth = false;
    if (height) content->fitHeight = false;
}

void StopFitting(const Object& object, bool width, bool height) {
    StopFitting(object.Get<hk::Label>(), width, height);
    StopFitting(object.Get<LayoutGroup>(), width, height);
}

}  // namespace

void Place(Object& object, Align point, Vec2 offset) {
    RectTransform& rect = TakeOutOfLine(object);
    rect.Place(point, offset, rect.size());
}

void Pin(Object& object, Align point, Vec2 offset) {
    Place(object, point, offset);
    // Place ties the matching corners together. With the pivot moved to the middle, the same
    // offset is given again so that it counts from the centre.
    RectTransform::Of(object).SetPivot(Fraction(Align::Center)).SetAnchoredPosition(offset);
}

void Fill(Object& object, Padding margin) {
    StopFitting(object, true, true);
    TakeOutOfLine(object).Stretch(margin);
}

void Dock(Object& object, Align edge, float thickness, Padding margin) {
    StopFitting(object, true, true);
    TakeOutOfLine(object).Dock(edge, thickness, margin);
}

void Resize(Object& object, Vec2 size) {
    StopFitting(object, true, true);
    // A leftover share would let the line stretch the fixed size again.
    if (auto* element = object.Get<LayoutElement>()) element->flex = 0;
    RectTransform::Of(object).SetSize(size);
}

void Flex(Object& object, float share) {
    const auto* line = object.parent()->Get<LinearLayout>();
    const bool inRow = line && line->axis == Axis::Horizontal;
    // Ends fitting only along the line: in a row the width is shared out and the height may still
    // follow the content.
    StopFitting(object, inRow, !inRow);
    object.GetOrAdd<LayoutElement>().flex = share;
}

void Tint(Object& object, Color color) {
    object.Require<Graphic>().color = color;
}

void Justify(Object& object, Align align) {
    if (auto* label = object.Get<hk::Label>()) {
        label->align = align;
    } else {
        object.Require<LayoutGroup>().align = align;
    }
}

void Pad(Object& object, Padding padding) {
    object.Require<LayoutGroup>().padding = padding;
}

}  // namespace hk::kit::detail
