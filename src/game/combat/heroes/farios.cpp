/*
 * Gives this hero a bow, a stab for close enemies and a falcon skill. ChooseAttack may start rapid
 * fire and then picks the clip by distance; OnEvent reads the clip's name to stab or shoot. Rapid
 * fire feeds the spread, which needs intrinsic 3 and an attack speed above normal.
 */
#include "game/combat/heroes/farios.h"

#include <ranges>

#include "game/combat/projectiles/arrow.h"
#include "game/combat/projectiles/hero_shots.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/pooling.h"

namespace hk {

std::string Farios_Attack::ChooseAttack(Object& target) {
    constexpr float kRapidFire = 20;
    constexpr float kStabbingDistance = 1;

    // spedUp() is tested first, so no chance is rolled while a speedup already runs.
    if (!spedUp() && fastAttackActivate()) affect->AttackSpeedup(kRapidFire, timeFastAttack());
    // At a distance of exactly 1 he still shoots.
    return Distance(position(), target.position()) < kStabbingDistance ? stateAttackMelee : stateAttackRange;
}

void Farios_Attack::OnEvent(const TrackEntry& entry) {
    if (entry.name() == stateAttackMelee) {
        Strike(target());
    } else if (entry.name() == stateAttackRange) {
        if (target()) FireArrow(*target());
        if (speeadActivate()) FireSpread();
    }
}

void Farios_Attack::FireSpread() {
    const std::vector<Object*> found = FindTargets();
    // The limit is applied before the main target is left out. With a spread of 3, he looses two
    // more arrows if the target is among the first three found, and three if it is not.
    for (Object* enemy : found | std::views::take(spread())) {
        if (enemy != target()) FireArrow(*enemy);
    }
}

void Farios_Attack::FireArrow(Object& victim) {
    auto& arrow = PoolingManager::Take<Arrow>(arrowSource, posAttack->position());
    arrow.damager = damager();
    // stunActivate() rolls here, so each arrow of a spread has its own chance to stun.
    arrow.stunData = {stunActivate(), timeStun()};
    arrow.Fire(victim);
}

void Farios_Skill::OnEvent(const AnimationEvent& /*event*/) {
    const auto& record = hero().stats<FariosData>();
    auto& bird = PoolingManager::Take<BirdSlash>(slashSource, position());
    bird.SearchLike(Require<Hero_Attack>(), range());
    bird.damager = {record.damageMainSkill};
    bird.timeRope = record.timeRopeMainSkill;
    bird.Fire(point);
    AudioManager::PlaySoundStatic("farios_skill");
    Spend();
}

void BuildFarios(const HeroParts& hero) {
    auto& attack = AddAllyAttack<Farios_Attack>(hero.root, {}, kAnyMovement);
    attack.arrowSource = &Templates::Get("ArrowFarios");
    attack.posAttack = AddPoint(hero.body, "Bow", {0, -0.55f});
    hero.root.Add<Farios_Skill>().slashSource = &Templates::Get("BirdSlash");
}

}  // namespace hk
