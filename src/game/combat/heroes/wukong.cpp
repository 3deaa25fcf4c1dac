/*
 * Builds Wukong and his clones, and runs his special strikes and his leaping skill. `ChooseAttack`
 * rolls for a special clip, and `OnEvent` turns the clip's name into a blow, an area strike or a
 * summoning. The skill's clip carries two events, first the leap and then the smash, and the smash
 * relies on the leap having moved him.
 */
#include "game/combat/heroes/wukong.h"

#include "game/battle/camera/camera_moves.h"
#include "game/combat/allies/ally_kinds.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/pooling.h"

namespace hk {

std::string Wukong_Attack::ChooseAttack(Object& target) {
    std::string clip = Hero_Attack::ChooseAttack(target);
    // Each intrinsic rolls on its own and a later one overrides an earlier. With all three
    // unlocked at 20 percent, the third comes up in 20 percent of attacks, the second in 16, the
    // first in 12.8, and an ordinary clip in 51.2.
    if (hasIntrinsic1()) clip = stateIntrinsic1;
    if (hasIntrinsic2()) clip = stateIntrinsic2;
    if (hasIntrinsic3()) clip = stateIntrinsic3;
    return clip;
}

void Wukong_Attack::OnEvent(const TrackEntry& entry) {
    static constexpr const char* kBlows[] = {"wukong_attack1", "wukong_attack2"};

    if (IsOrdinaryAttack(entry)) {
        Strike(target());
        AudioManager::PlaySoundStatic(Random::Pick(kBlows));
    } else if (entry.name() == stateIntrinsic1) {
        StrikeArea(*intrinsic1_FindTarget, [this] { return damagerIntrinsic1(); });
    } else if (entry.name() == stateIntrinsic2) {
        StrikeArea(*intrinsic2_FindTarget, [this] { return damagerIntrinsic2(); });
    } else if (entry.name() == stateIntrinsic3) {
        Require<Wukong_Summon>().Summon();
    }
}

void Wukong_Summon::Summon() const {
    for (const float angle : {0.0f, 120.0f, 240.0f}) {
        PoolingManager::Take<ObjectInit>(cloneSource, position() + DirectionOf(angle)).InitObject();
    }
}

void Wukong_Skill::Cast(Vec2 position) {
    // Corrected before the base stores it as `point`, because both the leap and the later move
    // order go there.
    Hero_Skill::Cast(Wayfold2D::current()->NearestWalkable(position));
}

void Wukong_Skill::OnEvent(const AnimationEvent& event) {
    if (event.name == eventStartSkill) Leap();
    if (event.name == eventSkill) Smash();
}

void Wukong_Skill::Leap() const {
    PoolingManager::GetObjectPooled("SmokeHero", position());
    // Moves him by the gap between staff and target, so that the staff and not his own position
    // lands on `point`. With him at {0, 0}, the staff at {0, -0.4} and the target at {5, 0}, he
    // ends at {5, 0.4}.
    transform().Translate(point - posSmash());
}

void Wukong_Skill::Smash() const {
    constexpr float kShakeSeconds = 0.2f;

    Camera_Vibrate::Vibrate(kShakeSeconds);
    PoolingManager::GetObjectPooled("LandCrack", posSmash());
    // The leap shifted the transform without the motor, so the motor is now ordered to the landing
    // place.
    Require<Ally_Motor>().ForceMove(point);

    const auto& record = hero().stats<WukongData>();
    // The same value scales the circle marker, so the area struck matches the one drawn.
    findTarget->range = range();
    findTarget->typeTargets = Require<Hero_Attack>().TypeTargets();
    for (Object* enemy : findTarget->FindTargets()) {
        Hit(*enemy, {record.damageMainSkill});
        ApplyStatus(*enemy, &IStun::Stun, record.timeStunMainSkill);
    }
    AudioManager::PlaySoundStatic("wukong_skill_action");
    Spend();
}

void BuildWukong(const HeroParts& hero) {
    auto& attack = AddAllyAttack<Wukong_Attack>(hero.root, {"slash", "thrust"}, kRoadOnly);
    attack.intrinsic1_FindTarget = AddAreaSearch(hero.body, "Slam", {0, -0.7f});
    attack.intrinsic2_FindTarget = AddAreaSearch(hero.body, "Whirl", {0, 0});
    hero.root.Add<Wukong_Summon>().cloneSource = &Templates::Get("WukongClone");
    hero.root.Add<Wukong_Skill>().findTarget = AddAreaSearch(hero.body, "Smash", {0, -0.4f});
}

void BuildWukongClone(Object& clone) {
    MakeCloneLook(BuildSupport(clone, "wukongClone", "heroes/wukong", 0.6f), Color::Hex(0xffe9a0, 0.9f));
    // Not `Wukong_Attack`, so a clone does not roll his intrinsics or call clones of its own.
    AddAllyAttack<Orson_Attack>(clone, {"slash", "thrust"}, kRoadOnly);
    // An illusion leaves no body.
    AddAllyDeath(clone, "clone_vanish").stateDie.clear();
}

}  // namespace hk
