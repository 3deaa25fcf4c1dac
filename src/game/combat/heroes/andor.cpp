#include "game/combat/heroes/andor.h"

#include "engine/physics/physics.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/pooling.h"

namespace hk {

std::string Andor_Attack::ChooseAttack(Object& target) {
    const auto& record = hero().stats<AndorData>();
    std::string clip = Hero_Attack::ChooseAttack(target);
    if (hero().RollIntrinsic(2, record.percentageIntrinsic2)) clip = stateIntrinsic2;
    if (hero().RollIntrinsic(3, record.percentageIntrinsic3)) clip = stateIntrinsic3;
    return clip;
}

void Andor_Attack::OnEvent(const TrackEntry& entry) {
    const auto& record = hero().stats<AndorData>();
    if (IsOrdinaryAttack(entry)) {
        Strike(target());
        PlaySwordSound();
    } else if (entry.name() == stateIntrinsic2) {
        StrikeArea(*intrinsic2_FindTarget, record.ratioDamageIntrinsic2);
    } else if (entry.name() == stateIntrinsic3) {
        StrikeArea(*intrinsic3_FindTarget, record.ratioDamageIntrinsic3);
    }
}

void Andor_Shield::Awake() {
    animate_ = object().GetInChildren<BaseAnimate>();
    animate_->AddEventOf(stateAction, *this, [this] { Shield(); });
}

void Andor_Shield::OnObjectInited() {
    if (Require<Hero_Data>().HasIntrinsic(1)) StartRoutine(IEAction());
}

Routine Andor_Shield::IEAction() {
    for (;;) {
        co_await Seconds(Require<Hero_Data>().stats<AndorData>().timeReloadIntrinsic1);
        animate_->ForceAnimation(stateAction, Track::kDeath);
    }
}

void Andor_Shield::Shield() const {
    constexpr float kWholeField = 20;

    const float time = Require<Hero_Data>().stats<AndorData>().timeShieldIntrinsic1;
    for (const Collider* ally : Physics::OverlapCircle({0, 0}, kWholeField, layerTarget)) {
        if (auto* shield = ally->Get<IShield>()) shield->Shield(time);
    }
}

void Andor_Skill::OnEvent(const AnimationEvent& /*event*/) {
    auto& bumerang = PoolingManager::Take<Bumerang>(bumerangSource, position());
    bumerang.transform().SetRight(point - position());
    bumerang.damager = {hero().stats<AndorData>().damageMainSkill};
    bumerang.Fire(object(), point);
    AudioManager::PlaySoundStatic("andor_skill");
    Spend();
}

void BuildAndor(const HeroParts& hero) {
    auto& attack = AddAllyAttack<Andor_Attack>(hero.root, {"slash", "thrust"}, kRoadOnly);
    attack.intrinsic2_FindTarget = AddAreaSearch(hero.body, "Sweep", {0, 0});
    attack.intrinsic3_FindTarget = AddAreaSearch(hero.body, "Smite", {0, -0.7f});
    hero.root.Add<Andor_Shield>().layerTarget = MaskOf(Layers::Ally);
    hero.root.Add<Andor_Skill>().bumerangSource = &Templates::Get("Bumerang");
}

}  // namespace hk
