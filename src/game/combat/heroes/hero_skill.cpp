/*
 * Carries a skill from the order to the clip whose events do the work, with a walk first for line
 * skills and a repeating search for summoned heroes.
 */
#include "game/combat/heroes/hero_skill.h"

#include "game/combat/core/unit_display.h"

namespace hk {

void Hero_Skill::Awake() {
    animate_ = object().GetInChildren<BaseAnimate>();
    animate_->AddEvent(*this, [this](const TrackEntry& entry, const AnimationEvent& event) {
        if (entry.name() == stateSkill && hero().isLife()) OnEvent(event);
    });
}

void Hero_Skill::UseSkill(Vec2 position, Action callback) {
    onAction();
    onSkill_ = std::move(callback);
    Cast(position);
}

void Hero_Skill::Cast(Vec2 position) {
    point = position;
    Require<Body>().RotateTo(point);
    Play();
}

void Hero_LineSkill::Cast(Vec2 position) {
    // With a range of 10, a hero at {0, 0} and a drop at {14, 0}, he walks to {4, 0}. For a drop
    // at {3, 0} he stays put and aims at {10, 0}.
    const Vec2 stand = MoveTowards(position, this->position(), range());
    Require<Ally_Motor>().ForceMove(stand, [this, position](bool /*reached*/) {
        const Vec2 here = this->position();
        Hero_Skill::Cast(here + Normalized(position - here) * range());
    });
}

Routine Hero_AutoSkill::IESkill() {
    constexpr float kSearchInterval = 0.5f;

    for (;;) {
        co_await Until([this] { return Require<Base_Data>().isLife(); });
        const Object* target = FindTarget();
        if (target) Require<Hero_Skill>().UseSkill(target->position());
        // After a cast it waits out the reload, and with nobody found it looks again soon.
        co_await Seconds(target ? timeSkill() : kSearchInterval);
    }
}

}  // namespace hk
