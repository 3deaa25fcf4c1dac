#pragma once

#include "engine/scene/object.h"

namespace hk {

/// Switches its object off a while after each time it is switched on, which returns it to its pool.
class Lifetime final : public Component {
public:
    float seconds = 1.0f;

private:
    void OnEnable() override { StartRoutine(IEExpire()); }

    Routine IEExpire() {
        co_await Seconds(seconds);
        object().SetActive(false);
    }
};

}  // namespace hk
