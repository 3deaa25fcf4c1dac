#pragma once

#include "engine/scene/object.h"
#include "platform/date_time.h"

namespace hk {

class Label;

/// A scene's countdown in game time, shown as "02:03:04" on the first label below it. It is hidden until
/// used.
class Timer final : public SceneInstance<Timer> {
public:
    /// Replaces the count in progress. The timer stays in view after the end, until `Stop`.
    static void CountDown(TimeSpan time, Action callback = {});
    static void Stop();

private:
    void Awake() override;
    Routine IECountDown(TimeSpan time, Action callback);

    Ref<Label> timeText_;
};

}  // namespace hk
