#pragma once

#include "engine/scene/object.h"

/// Decorative motion, all in real time: `widget.Add<kit::Pulse>()`. Each works from the placement that its
/// object had when it was switched on, and puts that back when it is switched off.
namespace hk::kit {

/// Eases its object in whenever it is switched on.
class Entrance final : public Component {
public:
    enum class Style {
        fade,
        /// Fades in while it swells to its size, as a dialog does.
        ease,
        /// Springs up from nothing, as a reward does.
        pop
    };

    explicit Entrance(Style style = Style::ease, float delay = 0) : style_(style), delay_(delay) {}

private:
    void OnAdded() override;
    void OnEnable() override { StartRoutine(IEEnter()); }
    void OnDisable() override { Show(1); }

    Routine IEEnter();
    void Show(float progress);

    Style style_;
    float delay_;
};

/// Breathes, to draw the eye. Not for a button, whose press scales it too: pulse a box around the button.
class Pulse final : public Component {
public:
    explicit Pulse(float swell = 0.06f, float period = 1.2f) : swell_(swell), period_(period) {}

private:
    void OnEnable() override { rest_ = transform().localScale(); }
    void OnDisable() override { transform().SetLocalScale(rest_); }
    void Update() override;

    float swell_;
    float period_;
    Vec2 rest_{1, 1};
};

/// Floats to and fro by `reach`.
class Bob final : public Component {
public:
    explicit Bob(Vec2 reach = {0, 10}, float period = 2) : reach_(reach), period_(period) {}

private:
    void OnDisable() override { Shift({0, 0}); }
    void Update() override;
    void Shift(Vec2 offset);

    Vec2 reach_;
    float period_;
    Vec2 offset_{0, 0};
};

/// Turns clockwise for ever.
class Spin final : public Component {
public:
    explicit Spin(float degreesPerSecond = 20) : speed_(degreesPerSecond) {}

private:
    void Update() override;

    float speed_;
};

}  // namespace hk::kit
