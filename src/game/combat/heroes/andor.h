#pragma once

#include "engine/scene/template.h"
#include "game/combat/heroes/hero_builder.h"
#include "game/combat/heroes/hero_skill.h"

namespace hk {

/// The circles that his special strikes come down in: around him, and before him.
using Andor_Intrinsic2_FindTarget = Area_FindTarget;
using Andor_Intrinsic3_FindTarget = Area_FindTarget;

/// Sword blows, of which some become a sweep around him (intrinsic 2) or a smite before him (intrinsic 3).
class Andor_Attack final : public Hero_Attack {
public:
    std::string stateIntrinsic2 = "sweep";
    std::string stateIntrinsic3 = "smash";
    Ref<Andor_Intrinsic2_FindTarget> intrinsic2_FindTarget;
    Ref<Andor_Intrinsic3_FindTarget> intrinsic3_FindTarget;

    // Each of these rolls anew at every call.
    bool hasIntrinsic2() const { return hero().RollIntrinsic(2, record().percentageIntrinsic2); }
    bool hasIntrinsic3() const { return hero().RollIntrinsic(3, record().percentageIntrinsic3); }
    Damager damagerIntrinsic2() { return damager().Scaled(record().ratioDamageIntrinsic2); }
    Damager damagerIntrinsic3() { return damager().Scaled(record().ratioDamageIntrinsic3); }

private:
    const AndorData& record() const { return hero().stats<AndorData>(); }
    std::string ChooseAttack(Object& target) override;
    void OnEvent(const TrackEntry& entry) override;
};

/// Intrinsic 1: at intervals he shields every ally on the field.
class Andor_Shield final : public Component, public IObjectInit {
public:
    LayerMask layerTarget = 0;
    std::string stateAction = "shield";

    bool activate() const { return Require<Hero_Data>().HasIntrinsic(1); }
    float timeReload() const { return Require<Hero_Data>().stats<AndorData>().timeReloadIntrinsic1; }
    float timeShield() const { return Require<Hero_Data>().stats<AndorData>().timeShieldIntrinsic1; }

    void OnObjectInited() override;

private:
    void Awake() override;
    Routine IEAction();
    void CallShield() const { animate_->ForceAnimation(stateAction, Track::kDeath); }
    void Shield() const;

    BaseAnimate* animate_ = nullptr;
};

/// Throws a boomerang.
class Andor_Skill final : public Hero_LineSkill {
public:
    const Template* bumerangSource = nullptr;

private:
    void OnEvent(const AnimationEvent& event) override;
};

void BuildAndor(const HeroParts& hero);

}  // namespace hk
