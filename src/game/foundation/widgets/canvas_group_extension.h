#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace hk {

/// Tints everything on and under its object, whenever that was built: a locked card goes dark as a whole.
class CanvasGroupExtension final : public Component {
public:
    Color c;

    void SetColor(Color color);

private:
    void OnEnable() override { SetColor(c); }
};

/// Keeps its subtree out of such a tint, like the padlock on that card.
class CanvasGroupExtensionElement final : public Component {
public:
    explicit CanvasGroupExtensionElement(bool ignore = true) : ignoreGroup(ignore) {}

    bool ignoreGroup;

private:
    void OnEnable() override;
};

}  // namespace hk
