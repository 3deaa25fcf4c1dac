#pragma once

#include "engine/render/line.h"
#include "engine/scene/object.h"

namespace hk {

/// Gives the last event of a one-shot animation something to call.
class AnimatorEventCatcher final : public Component {
public:
    void Off() { object().SetActive(false); }
};

/// Switches its object off after a while of game time; asking again starts the wait over.
class ObjectActivate final : public Component {
public:
    void SetOff(float time) {
        StopAllRoutines();
        StartRoutine(IESetOff(time));
    }

private:
    Routine IESetOff(float time) {
        co_await Seconds(time);
        object().SetActive(false);
    }
};

/// Empties its object's trail as that is switched off, so that its next life draws no streak from the last.
class TrailReset final : public Component {
private:
    void OnDisable() override { Require<TrailRenderer>().Clear(); }
};

}  // namespace hk
