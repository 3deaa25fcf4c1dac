#pragma once

#include "engine/scene/template.h"
#include "game/combat/heroes/hero_builder.h"
#include "game/combat/heroes/hero_skill.h"

namespace hk {

/// Blows of two blades that crit more often than others (intrinsic 2, which counts even while it is locked),
/// and of which some stun everything in reach (intrinsic 3).
class Voka_Attack final : public Hero_Attack {
public:
    std::string stateIntrinsic3 = "sweep";
    Ref<Collider_FindTarget> findTargetIntrinsic;

    float rateCrit() override { return Hero_Attack::rateCrit() + rateCritIntrinsic(); }
    float rateCritIntrinsic() const { return record().rateCitIntrinsic2; }
    bool hasIntrinsic3() const { return hero().HasIntrinsic(3); }

private:
    const VokaData& record() const { return hero().stats<VokaData>(); }
    std::string ChooseAttack(Object& target) override;
    void OnEvent(const TrackEntry& entry) override;
};

/// Intrinsic 1: a pet that goes wherever he is sent. It falls and comes back on its own.
class Voka_Pet final : public Component {
public:
    const Template* petSource = nullptr;
    Vec2 offset{1, -0.3f};

    bool petActivate() const { return Require<Hero_Data>().HasIntrinsic(1); }

private:
    void Awake() override;
    void Start() override;
    void SetPetPosition(Vec2 point) const;

    Ref<Ally_Motor> pet_Motor_;
};

/// Sends out slashes one after another.
class Voka_Skill final : public Hero_LineSkill {
public:
    const Template* slashSource = nullptr;

private:
    void OnEvent(const AnimationEvent& event) override;
    Routine IESlash();
};

void BuildVoka(const HeroParts& hero);

}  // namespace hk
