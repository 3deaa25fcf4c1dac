#pragma once

#include <string>

#include "game/combat/core/animate.h"
#include "game/combat/core/find_target.h"
#include "game/combat/heroes/hero.h"

namespace hk {

/// A hero's main skill: a clip whose event does the deed. Its hits are plain, with no attacker, and so gain
/// nothing from crits, talents or hell fire.
class Hero_Skill : public Component {
public:
    std::string stateSkill = "skill";
    /// At the start of every cast.
    Signal<> onAction;

    /// While it is true the hero neither walks nor begins an attack.
    bool action() const { return animate_->IsAnimation(stateSkill, Track::kAction); }
    /// How far the skill flies, or the radius that it strikes.
    virtual float range() const = 0;
    /// `callback` runs when the skill takes effect, and so not at all if the hero falls first.
    void UseSkill(Vec2 position, Action callback = {});

protected:
    void Awake() override;
    /// Begins the cast: unless overridden, turns to `position`, makes it the `point` and plays the clip.
    virtual void Cast(Vec2 position);
    /// Hears the events of the skill's clip while the hero is alive.
    virtual void OnEvent(const AnimationEvent& event) = 0;

    void Play() const { animate_->ForceAnimation(stateSkill, Track::kAction); }
    /// Reports that the skill has taken effect.
    void Spend() const { Call(onSkill_); }
    const Hero_Data& hero() const { return Require<Hero_Data>(); }

    /// Where the running cast is aimed.
    Vec2 point{0, 0};

private:
    BaseAnimate* animate_ = nullptr;
    Action onSkill_;
};

/// A skill that flies its whole range in the direction of the drop point. The hero first walks near enough.
class Hero_LineSkill : public Hero_Skill {
public:
    float range() const final { return 10; }

private:
    void Cast(Vec2 position) final;
};

/// Has a summoned hero cast its skill at the enemies on the field as often as it can.
class Hero_AutoSkill final : public Base_FindTarget, public IObjectInit {
public:
    // A circle that holds the whole field.
    float Range() const override { return 20; }
    Vec2 PosCheck() const override { return {0, 0}; }

    float timeSkill() const { return Require<Hero_Data>().stats().timeReloadMainSkill; }
    void OnObjectInited() override { StartRoutine(IESkill()); }

private:
    Routine IESkill();
};

}  // namespace hk
