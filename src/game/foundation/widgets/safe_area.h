#pragma once

#include "engine/scene/object.h"

namespace hk {

/// Anchors its object's rectangle, in a parent that fills the screen, to the part that no notch covers.
class SafeArea final : public Component {
public:
    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;

private:
    void Awake() override;
    void Update() override { Refresh(); }

    void Refresh();
    void Apply(Rect area);

    Rect lastSafeArea_;
    Vec2 lastScreenSize_{0, 0};
};

}  // namespace hk
