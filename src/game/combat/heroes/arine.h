#pragma once

#include "engine/scene/template.h"
#include "game/combat/heroes/hero_builder.h"
#include "game/combat/heroes/hero_skill.h"

namespace hk {

/// Casts balls that home on her target.
class Arine_Attack final : public Hero_Attack {
public:
    const Template* ballSource = nullptr;
    Ref<Object> posAttack;

private:
    void OnEvent(const TrackEntry& entry) override;
};

/// A burst, at any distance, that damages and enchants. It speeds up the attacks of the allies in it
/// (intrinsic 1) and of those it has enchanted (intrinsic 2).
class Arine_Skill final : public Hero_Skill {
public:
    LayerMask layerBuff = 0;
    const Template* skillSource = nullptr;

    float range() const override { return 2; }
    bool buffAllyActivate() const { return hero().HasIntrinsic(1); }
    float intensityBuffAlly() const { return record().intensitySpeedIntrinsic1; }
    bool buffEnemyActivate() const { return hero().HasIntrinsic(2); }
    float intensityBuffEnemy() const { return record().intensitySpeedIntrinsic2; }

private:
    const ArineData& record() const { return hero().stats<ArineData>(); }
    void OnEvent(const AnimationEvent& event) override;
};

void BuildArine(const HeroParts& hero);

}  // namespace hk
