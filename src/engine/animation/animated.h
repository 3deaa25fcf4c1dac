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

    /// To be called from the `OnEnable` of `self`; it also ends a rest.
    void StartAnimating(Component& self);
    virtual void Animate(float seconds) = 0;

    /// Leaves the component out of the steps after this one, until `StartAnimating`: for one whose steps
    /// would do no more than move its time on, which `Elapsed` then tells when asked. A crowd that only
    /// walks on costs nothing in the animation phase.
    void Rest();
    bool resting() const { return resting_; }
    /// While it rests, the seconds that the steps left out would have brought since it began to rest or
    /// since this was last asked; 0 otherwise.
    float Elapsed() const;
    /// Ends a rest without stepping again, as for a component that is being disabled.
    void StopResting() { resting_ = false; }

private:
    friend class AnimationSystem;

    bool listed_ = false;
    bool resting_ = false;
    /// Which clock the rest goes by, and where it stood when last read.
    bool restsInRealTime_ = false;
    mutable double restedFrom_ = 0;
};

}  // namespace hk
