#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/curve.h"
#include "engine/render/renderer.h"

namespace hk {

/// One named animation of an `Animator`, put together by chained calls in a builder. What it drives must
/// last as long as the animator: its own object, a descendant, or one of their components.
class AnimatorState {
public:
    AnimatorState(std::string name, float duration) : name_(std::move(name)), duration_(duration) {}

    /// Hands the curve's value to `set` in every step.
    template <class T = float, class Setter>
    AnimatorState& Drive(Curve<T> curve, Setter set) {
        drivers_.emplace_back([curve = std::move(curve), set](float time) { set(Sample(curve, time)); });
        return *this;
    }
    /// Writes the curve's value to a field, such as a group's alpha.
    AnimatorState& Value(float& field, Curve<float> curve);
    AnimatorState& Move(Object& target, Curve<Vec2> localPosition);
    AnimatorState& Rotate(Object& target, Curve<float> localDegrees);
    AnimatorState& Scale(Object& target, Curve<float> localScale);
    /// Shows the sprites one after another, each for an equal share of the state.
    AnimatorState& Frames(SpriteRenderer& target, const std::vector<std::string>& spriteNames);
    /// Calls `action` whenever the state passes `time`, however long the step.
    AnimatorState& Event(float time, Action action);

    AnimatorState& Loop();
    /// Goes on to `next` at the end, instead of holding the last frame.
    AnimatorState& Then(std::string next);
    /// Leaves for `next` as soon as the bool parameter has this value.
    AnimatorState& When(std::string parameter, bool value, std::string next);

private:
    friend class Animator;

    struct TimedAction {
        float time;
        Action action;
    };
    struct Transition {
        std::string parameter;
        bool value;
        std::string next;
    };

    std::string name_;
    float duration_;
    std::string next_;
    std::vector<std::function<void(float)>> drivers_;
    std::vector<TimedAction> events_;
    std::vector<Transition> transitions_;
};

/// A frame animator: plays one named state at a time on any properties of an object tree. The first state
/// added plays whenever the object is switched on, unless another has been asked for. A state that has
/// ended leaves its properties alone.
///
///     auto& anim = root.Add<Animator>();
///     anim.AddState("idle");
///     anim.AddState("poc", 0.3f).Scale(root, {{0, 1}, {0.1f, 1.2f}, {0.3f, 1}}).Then("idle");
class Animator final : public Component, public Animated {
public:
    float speed = 1;

    AnimatorState& AddState(std::string name, float duration = 0);

    /// Plays the state; if it is the current one already, it goes on from where it is.
    void Play(std::string_view state);
    /// Plays the state from its start. A name that was never added throws.
    void Restart(std::string_view state);
    bool IsState(std::string_view state) const { return current_ && current_->name_ == state; }
    /// Whether the current state has reached its end and is holding there.
    bool finished() const { return finished_; }

    /// Parameters are false until set, and keep their values while the object is off.
    void SetBool(std::string_view parameter, bool value) { parameters_[std::string(parameter)] = value; }
    bool GetBool(std::string_view parameter) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Animate(float seconds) override;

    void Enter(const AnimatorState& state);
    void FollowParameters();
    bool PlayTo(float time);

    std::deque<AnimatorState> states_;
    std::map<std::string, bool, std::less<>> parameters_;
    const AnimatorState* current_ = nullptr;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    bool finished_ = false;
    /// Counts changes of state, by which a step notices that an event has interrupted it.
    unsigned epoch_ = 0;
};

}  // namespace hk
