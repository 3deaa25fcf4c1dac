#pragma once

#include "engine/scene/component.h"

namespace hk {

/// The part of a component that is moved on in each frame's animation phase while it is active and enabled.
class Animated {
public:
    /// Goes on while the game is paused, as everything on boards and popups should.
    bool realTime = false;

protected:
    ~Animated() = default;

    /// To be called from the `OnEnable` of `self`, the component that this is part of.
    void StartAnimating(Component& self);
    virtual void Animate(float seconds) = 0;

private:
    friend class AnimationSystem;

    bool listed_ = false;
};

}  // namespace hk
