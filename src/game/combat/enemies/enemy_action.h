#pragma once

#include <string>

#include "game/combat/core/animate.h"

namespace hk {

/// A special action of an enemy. Its loop runs from the start of each life until the knock-down, and plays
/// `stateAction` when the time has come; the effect falls on that clip's event.
class EnemyAction : public Component, public IObjectInit {
public:
    std::string stateAction = "action";
    /// If set, shown at each effect to mark what it reaches; it hides itself.
    Ref<Object> rangeObj;

    /// True while the clip plays, when the enemy's `Action_Motor` stands.
    bool action() const { return animate->IsAnimation(stateAction, Track::kAction); }
    /// Alive, not fighting, and neither frozen nor stunned.
    virtual bool canAction() const;
    void OnObjectInited() final { StartRoutine(IEAction()); }

protected:
    /// Whole seconds, both ends included.
    struct Span {
        int least;
        int most;
    };

    void Awake() override;
    virtual Routine IEAction() = 0;
    virtual void OnEvent() = 0;

    /// Plays the clip once, and gives its length.
    float Play() const { return animate->ForceAnimation(stateAction, Track::kAction).duration(); }
    /// For ever: once free, calls `attack`; rests if that found something to do, and else soon tries again.
    Routine IEWhenTargets(Span rest, std::function<bool()> attack);
    /// For ever: once free, waits and then calls `attack`, free or not.
    Routine IEAfterPause(Span pause, Action attack);
    static Pause RandomSeconds(Span span);

    BaseAnimate* animate = nullptr;
};

}  // namespace hk
