/*
 * Builds Voka and runs his attack, pet and skill. `ChooseAttack` picks a clip, and `OnEvent` reads
 * the clip's name back to choose between one blow at the target and a stunning blow at everyone in
 * reach. The pet follows him through `posStandChanged`, and the skill's clip event starts a
 * routine that sends out the slashes.
 */
#include "game/combat/heroes/voka.h"

#include "game/combat/projectiles/hero_shots.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/pooling.h"

namespace hk {

std::string Voka_Attack::ChooseAttack(Object& target) {
    const std::string clip = Hero_Attack::ChooseAttack(target);
    // The lock is checked before the chance is rolled, and a failed roll falls back on the
    // ordinary clip.
    return hasIntrinsic3() && RollChance(record().percentageIntrinsic3) ? stateIntrinsic3 : clip;
}

void Voka_Attack::OnEvent(const TrackEntry& entry) {
    if (IsOrdinaryAttack(entry)) {
        Strike(target());
        PlaySwordSound();
    } else if (entry.name() == stateIntrinsic3) {
        // The target gets no blow of its own here: it is struck if the finder returns it.
        for (Object* enemy : findTargetIntrinsic->FindTargets()) {
            Strike(enemy);
            ApplyStatus(*enemy, &IStun::Stun, record().timeStunIntrinsic3);
        }
        PlaySwordSound();
    }
}

void Voka_Pet::Awake() {
    Require<Ally_Attack>().posStandChanged.Add(*this, &Voka_Pet::SetPetPosition);
}

void Voka_Pet::Start() {
    if (!petActivate()) return;
    // It has missed his first order, so it waits for him where that leads.
    const Vec2 place = Wayfold2D::current()->NearestWalkable(Require<Ally_Attack>().posStand() + offset);
    pet_Motor_ = PoolingManager::Take<Ally_Motor>(petSource, place);
    pet_Motor_->Require<ObjectInit>().InitObject();
}

void Voka_Pet::SetPetPosition(Vec2 point) const {
    // Until `Start` has taken a pet, or if the intrinsic is locked, orders are dropped here. With
    // the default offset, an order to {2, 1} sends the pet to {3, 0.7}.
    if (pet_Motor_) pet_Motor_->ForceMove(point + offset);
}

void Voka_Skill::OnEvent(const AnimationEvent& /*event*/) {
    StartRoutine(IESlash());
    AudioManager::PlaySoundStatic("voka_skill");
    // Reported as the first slash goes out, without waiting for the rest.
    Spend();
}

Routine Voka_Skill::IESlash() {
    constexpr float kInterval = 0.1f;

    const auto& record = hero().stats<VokaData>();
    // A `countWave` of 3 sends slashes at about 0, 0.1 and 0.2 seconds, each from where he stands
    // at that moment towards the same `point`.
    for (int i = 0; i < record.countWave; ++i) {
        auto& slash = PoolingManager::Take<Slash>(slashSource, position());
        slash.damager = {record.damageMainSkill};
        slash.Fire(point);
        co_await Seconds(kInterval);
    }
}

void BuildVoka(const HeroParts& hero) {
    auto& reach = hero.root.AddChild("Reach").Add<CircleCollider>(1.1f);
    // Only ever asked what it overlaps: left on, it would be something to tap and to hit.
    reach.SetEnabled(false);
    auto& finder = hero.root.Add<Collider_FindTarget>();
    finder.col = reach;
    finder.layerTarget = Layers::kPlayerTargets;
    finder.typeTargets = kRoadOnly;

    AddAllyAttack<Voka_Attack>(hero.root, {"slash", "backhand"}, kRoadOnly).findTargetIntrinsic = finder;
    hero.root.Add<Voka_Skill>().slashSource = &Templates::Get("Slash");
    // A pet would outlive a summoned copy by the whole battle.
    if (!hero.summoned) hero.root.Add<Voka_Pet>().petSource = &Templates::Get("Ally_orson");
}

}  // namespace hk
