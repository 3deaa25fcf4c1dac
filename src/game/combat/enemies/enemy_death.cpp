/*
 * Ends an enemy's life, either by a knock-down or at the end of its lane. On a knock-down `Fall`
 * switches the box off and calls `OnKnockDown`, which settles the live count, the price and the
 * quest at once, and then shows the death before the object is given back. A second handler adds
 * the gold talents of the tower or hero that made the kill. At the end of the lane the enemy costs
 * the player a life and pays nothing.
 */
#include "game/combat/enemies/enemy_death.h"

#include "game/battle/state/battle_data.h"
#include "game/battle/talents/talent.h"
#include "game/combat/core/take_damager.h"
#include "game/combat/core/unit_display.h"
#include "game/combat/heroes/hero.h"
#include "game/combat/heroes/hero_skill.h"
#include "game/combat/towers/tower_attack.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/pooling.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/quest_value.h"

namespace hk {
namespace {

/// The talents that pay for the kills of one side.
struct GoldTalents {
    TalentID perKill;
    TalentID drop;
    /// Counts the side's first rolls, which are luckier.
    const char* luckKey;
};

constexpr GoldTalents kTowerTalents{TalentID::incease_rate_earn_gold_kill_enemies_tower,
                                    TalentID::incease_rate_drop_gold_kill_enemies_tower, "GoldDropTower"};
constexpr GoldTalents kHeroTalents{TalentID::incease_rate_earn_gold_kill_enemies_hero,
                                   TalentID::incease_rate_drop_gold_kill_enemies_hero, "GoldDropHero"};

// Gives null for a killer that is neither tower nor hero, and such a kill earns the plain price
// alone.
const GoldTalents* TalentsOf(const Component* taker) {
    if (dynamic_cast<const Tower_Attack*>(taker)) return &kTowerTalents;
    if (dynamic_cast<const Hero_Attack*>(taker) || dynamic_cast<const Hero_Skill*>(taker))
        return &kHeroTalents;
    return nullptr;
}

void Earn(int gold) {
    GamePlay_Data::SetGold(GamePlay_Data::Gold() + gold);
}

void PayPerKill(const GoldTalents& talents, int price) {
    const float percent = Talent::GetValue(talents.perKill);
    // The share is cut to whole gold but is at least 1: 10 percent of 45 pays 4, and 5 percent of
    // 10 pays 1. A talent at zero pays nothing.
    if (percent > 0) Earn(std::max(1, static_cast<int>(percent * static_cast<float>(price) / 100)));
}

void RollGoldDrop(const GoldTalents& talents, Vec2 position) {
    // In order: the chance, the gold, and the number of coins shown. With 20 and 3 as the last
    // two, a won roll earns 20 gold and drops three coins, which add nothing to the sum here. A
    // list that is not empty must hold all three, or `at` throws.
    const auto values = Talent::GetValues(talents.drop);
    if (values.empty()) return;
    const float rate = values[0];
    if (!RollChance(rate + GameDatas::GetRateAdditionTalent(talents.luckKey, rate > 0))) return;
    Earn(static_cast<int>(values.at(1)));
    for (auto coins = static_cast<int>(values.at(2)); coins > 0; --coins) {
        PoolingManager::GetObjectPooled("GoldDrop", position);
    }
}

}  // namespace

void EnemyDeath::Awake() {
    animate = object().GetInChildren<BaseAnimate>();
    box_ = &Require<BoxCollider>();
    Require<Base_TakeDamager>().onKnockedDown.Add(*this, &EnemyDeath::Fall);
}

void EnemyDeath::OnObjectInited() {
    // The last knock-down left the box off, and without it the enemy could not be found in its new
    // life.
    box_->SetEnabled(true);
}

void EnemyDeath::Fall() {
    // Goes first, because `Enemy_Invisible` knows the fallen by their disabled box and then leaves
    // their fade alone.
    box_->SetEnabled(false);
    OnKnockDown();
}

float EnemyDeath::PlayDeath(int track) const {
    // Behind the living, until the next life sets its own depth.
    constexpr float kBodyDepth = 0.01f;

    AudioManager::PlaySoundStatic(soundDie);
    transform().SetLocalZ(kBodyDepth);
    // An attack or action clip still running would otherwise go on beside the death clip.
    animate->ClearTrack(Track::kAttack);
    animate->ClearTrack(Track::kAction);
    return animate->SetAnimation(stateDie, track, false).duration();
}

void EnemyDeath::LeaveCount() {
    GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
}

int EnemyDeath::price() const {
    return Require<Base_Data>().currentData().As<EnemyData>().price;
}

void EnemyDeath::PayPrice() const {
    Earn(price());
    if (price() > 0) PoolingManager::GetObjectPooled("Bounty", position());
}

void Enemy_Destroyed::Awake() {
    EnemyDeath::Awake();
    Require<Base_TakeDamager>().onKnockedDownByTarget.Add(*this, &Enemy_Destroyed::OnKnockDownByTarget);
}

void Enemy_Destroyed::OnKnockDown() {
    // Counted out now and not when the body vanishes, so a body still lying there is no longer a
    // live enemy.
    LeaveCount();
    PayPrice();
    QuestValue::countKillEnemies.Add();
    if (stateDie.empty()) {
        // `PlayDeath` is not called on this branch, so the sound has to be played here.
        AudioManager::PlaySoundStatic(soundDie);
        OnDestroyedEnemy();
    } else {
        StartRoutine(IEDie());
    }
}

void Enemy_Destroyed::OnKnockDownByTarget(Component* taker) const {
    const GoldTalents* talents = TalentsOf(taker);
    if (!talents) return;
    // Comes on top of `PayPrice`: a price of 20 with a talent of 10 percent brings 22 in all.
    PayPerKill(*talents, price());
    RollGoldDrop(*talents, position());
}

Routine Enemy_Destroyed::IEDie() {
    constexpr float kSmokeBeforeEnd = 0.5f;
    constexpr float kLying = 2.5f;

    const float fall = PlayDeath(Track::kDeath);
    // For a clip of 1.5 seconds the smoke comes at 1.0 and the body goes at 3.5.
    co_await Seconds(fall - kSmokeBeforeEnd);
    PoolingManager::GetObjectPooled("SmokeEnemy", position());
    co_await Seconds(kLying);
    OnDestroyedEnemy();
}

void Enemy_Destroyed::OnDestroyedEnemy() const {
    if (Object* puff = PoolingManager::GetObjectPooled(explosiveSource, position()))
        ScaleToUnit(*puff, object());
    EndLife();
}

void Enemy_DestroyEndRoad::Awake() {
    Require<PathMovement>().onEnd.Add(*this, &Enemy_DestroyEndRoad::OnEnd);
}

void Enemy_DestroyEndRoad::OnEnd() const {
    auto& data = Require<Base_Data>();
    // The knocked-down have already been taken off the count by their death component, and would
    // be taken off twice.
    if (!data.isLife()) return;
    // Dead without a knock-down, so that no shot still in flight can kill it again.
    data.SetHpCurrent(0);
    Require<ObjectInit>().DestroyObject();
    GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
    GamePlay_Data::SetHealthy(GamePlay_Data::Healthy() - 1);
}

}  // namespace hk
