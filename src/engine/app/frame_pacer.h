#pragma once

#include <chrono>
#include <thread>

#include "engine/scene/time.h"

namespace hk {

/// Holds the main loop to the fixed step by sleeping between frames.
class FramePacer {
public:
    /// Sleeps until the next step is due and says how many are: more than one after a slow frame, but
    /// never more than a few, since a machine that cannot keep up would only fall further behind.
    int WaitForSteps() {
        constexpr int kMostSteps = 4;
        std::this_thread::sleep_until(due_);
        const int steps = 1 + static_cast<int>((Clock::now() - due_) / kStep);
        due_ += steps * kStep;
        return std::min(steps, kMostSteps);
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kStep =
        Clock::duration(std::chrono::seconds(1)) / Time::kFramesPerSecond;

    Clock::time_point due_ = Clock::now();
};

}  // namespace hk
