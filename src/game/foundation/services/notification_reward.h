#pragma once

#include "engine/scene/object.h"

namespace hk {

/// Calls the player back, up to ten times, each with a reward that the menu hands out on their return. Add it
/// to an object of its own in the start scene: it looks at the schedule once per run.
class NotificationReward final : public Component {
public:
    static inline Ref<NotificationReward> Instance;

    /// Replaces the pending notification by an identical one.
    static void Reload();

private:
    void Awake() override;
    void Start() override;
};

}  // namespace hk
