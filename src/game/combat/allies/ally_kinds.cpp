/*
 * Gives each kind of plain ally its blow. The base class starts a random clip, and the clip's
 * event calls the kind's `Attack`, which strikes, fires pooled shots or burns an area.
 */
#include "game/combat/allies/ally_kinds.h"

#include <ranges>

#include "game/combat/projectiles/ally_shots.h"
#include "game/foundation/pooling.h"

namespace hk {

void PlainAlly_Attack::CallAttack(Object& /*target*/) {
    PlayAttack(Random::Pick(stateAttacks), Track::kAction);
}

void PlainAlly_Attack::OnEvent(const TrackEntry& entry) {
    if (IsOrdinaryAttack(entry)) Attack();
}

void Soldier_Attack::Attack() {
    Strike(target());
    PlaySwordSound();
}

void Bean_Attack::Attack() {
    // The clip began earlier, so the target may be gone when its event comes.
    if (!target()) return;
    auto& bullet = PoolingManager::Take<BeanBullet>(bulletSource, posAttack->position());
    bullet.damager = damager();
    bullet.Fire(*target());
}

void Hadad_Attack::Attack() {
    constexpr int kMostBolts = 5;

    const std::vector<Object*> found = FindTargets();
    // With fewer than five found, each gets one bolt; beyond five, the order of the search decides
    // who is spared.
    for (Object* victim : found | std::views::take(kMostBolts)) {
        auto& lightning = PoolingManager::Take<Lightning>(lightningSource);
        lightning.damager = damager();
        lightning.Fire(*posAttack, *victim);
    }
}

void Aiden_Attack::Attack() {
    findTarget->layerTarget = LayerOpponent();
    findTarget->typeTargets = TypeTargets();
    for (Object* victim : findTarget->FindTargets()) {
        Strike(victim);
        ApplyStatus(*victim, &IBurn::Burn, "hippo", damageBurn, timeBurn);
    }
    burnObj->SetActive(true);
}

}  // namespace hk
