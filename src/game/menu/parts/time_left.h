#pragma once

#include <string>

#include "game/foundation/kit/kit.h"
#include "game/foundation/time/count_down.h"

namespace hk {

/// Shows how long an offer, a season or a day has yet to run.
class TimeLeft final : public Component {
public:
    Ref<CountDown> timer;
    Ref<Label> timeText;
    /// The key of the words before the time; may be empty.
    std::string captionKey;

    /// Replaces the count in progress. For an end that has passed, `onEnd` runs at once. Nothing is counted
    /// while it is hidden.
    void CountTo(DateTime end, Action onEnd);
};

/// A dark pill with a clock over its left end. `name` names the label.
kit::Captioned AddClockPill(Object& parent, std::string name, float width);
/// A `TimeLeft` in such a pill.
kit::Widget<TimeLeft> AddTimeLeft(Object& parent, std::string name, std::string captionKey,
                                  float width = 520);

}  // namespace hk
