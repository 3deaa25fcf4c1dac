#pragma once

#include "engine/scene/template.h"
#include "game/combat/heroes/hero_builder.h"
#include "game/combat/heroes/hero_skill.h"

namespace hk {

/// The circles that his special strikes and his landing come down in: before him, around him, and under
/// his staff.
using Wukong_Intrinsic1_FindTarget = Area_FindTarget;
using Wukong_Intrinsic2_FindTarget = Area_FindTarget;
using Wukong_Skill_FindTarget = Area_FindTarget;

/// Staff blows, of which some become a slam before him (intrinsic 1), a whirl around him (intrinsic 2) or a
/// call for his clones (intrinsic 3).
class Wukong_Attack final : public Hero_Attack {
public:
    std::string stateIntrinsic1 = "smash";
    std::string stateIntrinsic2 = "sweep";
    std::string stateIntrinsic3 = "invoke";
    Ref<Wukong_Intrinsic1_FindTarget> intrinsic1_FindTarget;
    Ref<Wukong_Intrinsic2_FindTarget> intrinsic2_FindTarget;

    // Each of these rolls anew at every call.
    bool hasIntrinsic1() const { return hero().RollIntrinsic(1, record().percentageIntrinsic1); }
    bool hasIntrinsic2() const { return hero().RollIntrinsic(2, record().percentageIntrinsic2); }
    bool hasIntrinsic3() const { return hero().RollIntrinsic(3, record().percentageIntrinsic3); }
    Damager damagerIntrinsic1() { return damager().Scaled(record().ratioDamageIntrinsic1); }
    Damager damagerIntrinsic2() { return damager().Scaled(record().ratioDamageIntrinsic2); }

private:
    const WukongData& record() const { return hero().stats<WukongData>(); }
    std::string ChooseAttack(Object& target) override;
    void OnEvent(const TrackEntry& entry) override;
};

/// Puts three clones in a ring around him.
class Wukong_Summon final : public Component {
public:
    const Template* cloneSource = nullptr;

    void Summon() const;
};

/// One leap to any walkable point, and a smash there that damages and stuns.
class Wukong_Skill final : public Hero_Skill {
public:
    std::string eventStartSkill = "leap";
    std::string eventSkill = "smash";
    /// Its object is where the staff comes down.
    Ref<Wukong_Skill_FindTarget> findTarget;

    float range() const override { return 2; }

private:
    void Cast(Vec2 position) override;
    void OnEvent(const AnimationEvent& event) override;
    Vec2 posSmash() const { return findTarget->position(); }
    void Leap() const;
    void Smash() const;
};

void BuildWukong(const HeroParts& hero);
void BuildWukongClone(Object& clone);

}  // namespace hk
