#pragma once

#include "engine/scene/template.h"
#include "game/combat/heroes/hero_builder.h"
#include "game/combat/heroes/hero_skill.h"

namespace hk {

/// Shoots arrows, and stabs what comes too close. His arrows may stun (intrinsic 1), he may break into rapid
/// fire (intrinsic 2), and while anything speeds him up he shoots at several enemies at once (intrinsic 3).
class Farios_Attack final : public Hero_Attack {
public:
    std::string stateAttackRange = "shoot";
    std::string stateAttackMelee = "slash";
    const Template* arrowSource = nullptr;
    Ref<Object> posAttack;

    // These two roll anew at every call.
    bool stunActivate() const { return hero().RollIntrinsic(1, record().percentageIntrinsic1); }
    bool fastAttackActivate() const { return hero().RollIntrinsic(2, record().percentageIntrinsic2); }

    float timeStun() const { return record().timeStunIntrinsic1; }
    float timeFastAttack() const { return record().timeIntrinsic2; }
    bool speeadActivate() const { return hero().HasIntrinsic(3) && spedUp(); }
    int spread() const { return record().countSpreadIntrinsic3; }

private:
    const FariosData& record() const { return hero().stats<FariosData>(); }
    std::string ChooseAttack(Object& target) override;
    void OnEvent(const TrackEntry& entry) override;
    void FireArrow(Object& victim);
    void FireSpread();
    bool spedUp() const { return affect->intensityAttackSpeedup() > 1; }
};

/// Sends a falcon, any distance, that damages and stuns an area.
class Farios_Skill final : public Hero_Skill {
public:
    const Template* slashSource = nullptr;

    float range() const override { return 2; }

private:
    void OnEvent(const AnimationEvent& event) override;
};

void BuildFarios(const HeroParts& hero);

}  // namespace hk
