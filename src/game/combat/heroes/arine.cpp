/*
 * Gives this hero her homing balls and her area burst. Both come from the pool at a clip's event
 * and are filled with her current values before being set off. BuildArine supplies the templates,
 * the point the balls leave from and the layer of allies to buff.
 */
#include "game/combat/heroes/arine.h"

#include "game/combat/projectiles/hero_shots.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/pooling.h"

namespace hk {

void Arine_Attack::OnEvent(const TrackEntry& entry) {
    // The target can be gone by the time the clip reaches its event; then no ball is taken from
    // the pool.
    if (!IsOrdinaryAttack(entry) || !target()) return;
    auto& ball = PoolingManager::Take<ArineBall>(ballSource, posAttack->position());
    ball.damager = damager();
    ball.Fire(*target());
}

void Arine_Skill::OnEvent(const AnimationEvent& /*event*/) {
    auto& burst = PoolingManager::Take<ArineSkill>(skillSource, point);
    burst.SearchLike(Require<Hero_Attack>(), range());
    burst.damager = {record().damageMainSkill};
    burst.timeEnchanted = record().timeEnchantedMainSkill;
    burst.buffAllyData = {{buffAllyActivate(), intensityBuffAlly()}, layerBuff};
    burst.buffEnemyData = {buffEnemyActivate(), intensityBuffEnemy()};
    // Comes after all the settings, since the burst is pooled and could otherwise act on values
    // from its last use.
    burst.Action();
    AudioManager::PlaySoundStatic("arine_skill");
    Spend();
}

void BuildArine(const HeroParts& hero) {
    auto& attack = AddAllyAttack<Arine_Attack>(hero.root, {"cast"}, kAnyMovement);
    attack.ballSource = &Templates::Get("ArineBall");
    attack.posAttack = AddPoint(hero.body, "StaffTip", {-0.1f, -0.9f});

    auto& skill = hero.root.Add<Arine_Skill>();
    skill.stateSkill = "invoke";
    skill.layerBuff = MaskOf(Layers::Ally);
    skill.skillSource = &Templates::Get("ArineSkill");
}

}  // namespace hk
