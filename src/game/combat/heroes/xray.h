#pragma once

#include "engine/scene/template.h"
#include "game/combat/heroes/hero_builder.h"
#include "game/combat/heroes/hero_skill.h"

namespace hk {

/// Punches.
class XRay_Attack final : public Hero_Attack {
private:
    void OnEvent(const TrackEntry& entry) override;
};

/// Builds three clones at a point or, with intrinsic 3, a copy of another of the player's heroes. The charge
/// is spent as the cast begins.
class XRay_Skill final : public Hero_Skill {
public:
    const Template* cloneSource = nullptr;

    float range() const override { return 1; }
    /// How long what he builds lasts; intrinsic 2 adds to it.
    float timeLife() const;
    bool canSummonHero() const { return hero().HasIntrinsic(3); }

private:
    void Cast(Vec2 position) override;
    void OnEvent(const AnimationEvent& event) override;
    void SummonClones() const;
    Object& Summon(const Template& source) const;
};

void BuildXRay(const HeroParts& hero);
void BuildXRayClone(Object& clone);

}  // namespace hk
