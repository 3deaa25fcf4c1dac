/*
 * Counts down to a moment and writes the time left into a pill's label. `AddTimeLeft` puts the
 * timer, label and caption key in place, and `CountTo` relies on them when it hands the timer a
 * span and two callbacks.
 */
#include "game/menu/parts/time_left.h"

#include "game/foundation/text/text.h"
#include "game/foundation/util/game_extension.h"
#include "platform/clock.h"

namespace hk {

void TimeLeft::CountTo(DateTime end, Action onEnd) {
    const auto show = [this](TimeSpan left) {
        const std::string time = GameExtension::Display(left);
        timeText->SetText(captionKey.empty() ? time : Format("{0}: {1}", Text(captionKey), time));
    };
    // The clock is read once here; from then on `show` gets the time left from the timer.
    timer->Action(end - platform::Now(), show, std::move(onEnd));
}

kit::Captioned AddClockPill(Object& parent, std::string name, float width) {
    const kit::Captioned pill = kit::Counter(parent, std::move(name), "clock", width);
    pill.label->fontSize = 34;
    pill.label->SetText({});
    return pill;
}

kit::Widget<TimeLeft> AddTimeLeft(Object& parent, std::string name, std::string captionKey, float width) {
    const kit::Captioned pill = AddClockPill(parent, std::move(name), width);
    auto& timeLeft = pill.root.Add<TimeLeft>();
    timeLeft.timer = pill.root.Add<CountDown>();
    timeLeft.timeText = pill.label;
    timeLeft.captionKey = std::move(captionKey);
    return timeLeft;
}

}  // namespace hk
