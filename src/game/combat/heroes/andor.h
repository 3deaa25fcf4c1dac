#pragma once

#include "engine/scene/template.h"
#include "game/combat/heroes/hero_builder.h"
#include "game/combat/heroes/hero_skill.h"
#include "game/combat/projectiles/hero_shots.h"

namespace hk {

/// Sword blows, of which some become a sweep around him (intrinsic 2) or a smite before him (intrinsic 3).
class Andor_Attack final : public Hero_Attack {
public:
    std::string stateIntrinsic2 = "sweep";
    std::string stateIntrinsic3 = "smash";
    Ref<Area_FindTarget> intrinsic2_FindTarget;
    Ref<Area_FindTarget> intrinsic3_FindTarget;

private:
    std::string ChooseAttack(Object& target) override;
    void OnEvent(const TrackEntry& entry) override;
};

/// Intrinsic 1: at intervals he shields every ally on the field.
class Andor_Shield final : public Component, public IObjectInit {
public:
    LayerMask layerTarget = 0;
    std::string stateAction = "shield";

    void OnObjectInited() override;

private:
    void Awake() override;
    Routine IEAction();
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
