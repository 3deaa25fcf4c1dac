#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace hk {

/// Something drawn in its object's rectangle. It also works in the field without a canvas, where the
/// rectangle is in art units.
class Graphic : public Renderer {
public:
    Color color;
    /// It stops presses from reaching what lies below, and passes them to a handler on or above its object.
    bool raycastTarget = false;

    RectTransform& rectTransform() const { return *rect_; }

private:
    void OnAdded() override { rect_ = &RectTransform::Of(object()); }

    RectTransform* rect_ = nullptr;
};

}  // namespace hk
