/*
 * Gives this hero his sword attack, a recurring shield for allies and a thrown boomerang.
 * ChooseAttack picks a clip, and the name of that clip later tells OnEvent which blow to deal. The
 * shield runs apart from the attack, on its own timer, and takes effect at its clip's event.
 * BuildAndor attaches the parts and their searches.
 */
#include "game/combat/heroes/andor.h"

#include "engine/physics/physics.h"
#include "game/combat/projectiles/hero_shots.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/pooling.h"

namespace hk {

std::string Andor_Attack::ChooseAttack(Object& target) {
    std::string clip = Hero_Attack::ChooseAttack(target);
    if (hasIntrinsic2()) clip = stateIntrinsic2;
    // Both chances are rolled each time, and the later one wins. With independent chances of 20%
    // and 10%, the sweep comes up in 18% of attacks and the smite in 10%.
    if (hasIntrinsic3()) clip = stateIntrinsic3;
    return clip;
}

void Andor_Attack::OnEvent(const TrackEntry& entry) {
    if (IsOrdinaryAttack(entry)) {
        Strike(target());
        PlaySwordSound();
    } else if (entry.name() == stateIntrinsic2) {
        // Passes a function rather than one Damager, so that StrikeArea can make a new hit for
        // each enemy.
        StrikeArea(*intrinsic2_FindTarget, [this] { return damagerIntrinsic2(); });
    } else if (entry.name() == stateIntrinsic3) {
        StrikeArea(*intrinsic3_FindTarget, [this] { return damagerIntrinsic3(); });
    }
}

void Andor_Shield::Awake() {
    animate_ = object().GetInChildren<BaseAnimate>();
    animate_->AddEventOf(stateAction, *this, [this] { Shield(); });
}

void Andor_Shield::OnObjectInited() {
    // Checked only here, so an intrinsic gained later starts nothing until the next
    // initialisation.
    if (activate()) StartRoutine(IEAction());
}

Routine Andor_Shield::IEAction() {
    for (;;) {
        co_await Seconds(timeReload());
        CallShield();
    }
}

void Andor_Shield::Shield() const {
    constexpr float kWholeField = 20;

    // The circle is centred on the world's origin, not on the hero, so his own position does not
    // matter.
    for (const Collider* ally : Physics::OverlapCircle({0, 0}, kWholeField, layerTarget)) {
        ApplyStatus(ally->object(), &IShield::Shield, timeShield());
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
