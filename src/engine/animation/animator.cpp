/*
 * Plays named states on an object tree, each a set of drivers and timed events over a duration.
 * The builder calls store closures and transitions, and names are looked up only when a state is
 * entered. Each step first follows the parameters, then moves time on through `PlayTo`, passing
 * into the next state when one ends. `Enter` and `OnDisable` raise `epoch_`, which tells a running
 * step that an event handler has changed the state.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace hk {

AnimatorState& AnimatorState::Value(float& field, Curve<float> curve) {
    return Drive(std::move(curve), [&field](float value) { field = value; });
}

AnimatorState& AnimatorState::Move(Object& target, Curve<Vec2> localPosition) {
    return Drive(std::move(localPosition),
                 [&target](Vec2 value) { target.transform().SetLocalPosition(value); });
}

AnimatorState& AnimatorState::Rotate(Object& target, Curve<float> localDegrees) {
    return Drive(std::move(localDegrees),
                 [&target](float value) { target.transform().SetLocalRotation(value); });
}

AnimatorState& AnimatorState::Scale(Object& target, Curve<float> localScale) {
    return Drive(std::move(localScale), [&target](float value) { target.transform().SetLocalScale(value); });
}

AnimatorState& AnimatorState::Frames(SpriteRenderer& target, const std::vector<std::string>& spriteNames) {
    // Four sprites in a state of 0.4 seconds get keys at 0, 0.1, 0.2 and 0.3.
    const float frameSeconds = duration_ / static_cast<float>(spriteNames.size());
    Curve<const Sprite*> frames;
    for (const std::string& name : spriteNames) {
        frames.push_back({frameSeconds * static_cast<float>(frames.size()), &Sprites::Get(name)});
    }
    // Takes the key itself rather than `Sample`, since sprite pointers cannot be blended.
    drivers_.emplace_back(
        [&target, frames](float time) { target.sprite = frames[KeyIndexAt(frames, time)].value; });
    return *this;
}

AnimatorState& AnimatorState::Event(float time, Action action) {
    // A later time would never be reached, as `PlayTo` goes no further than the duration.
    time = std::min(time, duration_);
    // Keeps the events sorted, as `PlayTo` needs, and those of equal time in the order they were
    // added.
    events_.insert(std::ranges::upper_bound(events_, time, {}, &TimedAction::time),
                   {time, std::move(action)});
    return *this;
}

AnimatorState& AnimatorState::Loop() {
    return Then(name_);
}

AnimatorState& AnimatorState::Then(std::string next) {
    next_ = std::move(next);
    return *this;
}

AnimatorState& AnimatorState::When(std::string parameter, bool value, std::string next) {
    transitions_.push_back({std::move(parameter), value, std::move(next)});
    return *this;
}

AnimatorState& Animator::AddState(std::string name, float duration) {
    // The deque leaves earlier states in place as it grows, so `current_` and returned references
    // stay valid.
    return states_.emplace_back(std::move(name), duration);
}

void Animator::Play(std::string_view state) {
    if (!IsState(state)) Restart(state);
}

void Animator::Restart(std::string_view state) {
    const auto found = std::ranges::find(states_, state, &AnimatorState::name_);
    if (found == states_.end()) {
        throw std::logic_error(fmt::format("{} has no animator state \"{}\"", object().Path(), state));
    }
    Enter(*found);
}

bool Animator::GetBool(std::string_view parameter) const {
    const auto found = parameters_.find(parameter);
    return found != parameters_.end() && found->second;
}

void Animator::OnEnable() {
    StartAnimating(*this);
    if (!current_ && !states_.empty()) Enter(states_.front());
}

void Animator::OnDisable() {
    // Makes the next `OnEnable` begin with the first state again.
    current_ = nullptr;
    ++epoch_;
}

/// Shows the first frame at once, so that the old look is never drawn in between.
void Animator::Enter(const AnimatorState& state) {
    current_ = &state;
    time_ = 0;
    // Events at time 0 are left to the next `PlayTo`.
    nextEvent_ = 0;
    finished_ = false;
    ++epoch_;
    for (const auto& drive : state.drivers_) drive(0);
}

void Animator::FollowParameters() {
    for (const auto& transition : current_->transitions_) {
        // The first match in order of adding wins, and the rest wait for the next step.
        if (GetBool(transition.parameter) == transition.value) return Restart(transition.next);
    }
}

void Animator::Animate(float seconds) {
    // States added to an object that was already active have missed `OnEnable`.
    if (!current_ && !states_.empty()) Enter(states_.front());
    if (!current_) return;
    FollowParameters();

    float left = seconds * speed;
    // A finished state without a successor skips this loop, but its transitions were still
    // followed above.
    while (!finished_) {
        const AnimatorState& state = *current_;
        const float reached = time_ + left;
        if (!PlayTo(std::min(reached, state.duration_)) || reached < state.duration_) return;
        finished_ = true;
        if (state.next_.empty()) return;
        Restart(state.next_);
        // States without length could hand over to each other for ever.
        if (state.duration_ <= 0) return;
        // Time left over carries on: a looping state of 0.3 seconds at 0.25, stepped by 0.1, ends
        // at 0.05.
        left = reached - state.duration_;
    }
}

/// False if an event left the state or switched the object off.
bool Animator::PlayTo(float time) {
    const AnimatorState& state = *current_;
    const unsigned epoch = epoch_;
    time_ = time;
    for (const auto& drive : state.drivers_) drive(time);
    while (epoch == epoch_ && nextEvent_ < state.events_.size() && state.events_[nextEvent_].time <= time) {
        // The index moves on before the call, since the action may enter a state and reset it.
        Call(state.events_[nextEvent_++].action);
    }
    return epoch == epoch_;
}

}  // namespace hk
