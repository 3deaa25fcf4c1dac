/*
 * Adds to the ally classes what heroes have in common: talent bonuses, hell fire, skill casting
 * and area strikes. Talent values are read at Start and again at each TalentAdded event, then kept
 * in fields that the attack calculations use. Overrides call the ally version and adjust its
 * result, so changes there carry over to heroes. Casting blocks both attack and movement.
 */
#include "game/combat/heroes/hero.h"

#include "game/battle/talents/talent.h"
#include "game/combat/core/target_catcher.h"
#include "game/combat/heroes/hero_hell_fire.h"
#include "game/combat/heroes/hero_skill.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/pooling.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_datas.h"

namespace hk {
namespace {

constexpr float kLongRange = 3;
constexpr float kStrikeRadius = 1;

bool IsCasting(const Component& hero) {
    return hero.Require<Hero_Skill>().action();
}

}  // namespace

void Hero_Data::Start() {
    LoadTalent();
    EventDispatcher::AddEvent(EventID::TalentAdded, *this, &Hero_Data::LoadTalent);
}

void Hero_Data::LoadTalent() {
    const TalentValues values = Talent::GetValues(TalentID::increase_percentage_hp_hero);
    // Without a value for this talent, neither the percentage nor the hit points are touched.
    if (values.empty()) return;
    percentageIncreaseHp_ = values.front();
    // Fills up a living hero only, so that a talent cannot give hit points to a dead one. The
    // percentage is stored first, ready for hpMax().
    if (isLife()) SetHpCurrent(hpMax());
}

void Hero_Attack::Start() {
    LoadTalents();
    EventDispatcher::AddEvent(EventID::TalentAdded, *this, &Hero_Attack::LoadTalents);
}

void Hero_Attack::LoadTalents() {
    rateCritTalent_ = Talent::GetValue(TalentID::incease_rate_crital_hero);
    percentageIncreaseDamageTalent_ = Talent::GetValue(TalentID::increase_percentage_damage_hero);
}

bool Hero_Attack::AcceptRange(Object& target) const {
    // A hero whose range is above 3 also accepts the target in TargetSelected when the ally check
    // refuses it. At 3 or less the ally check alone decides.
    return Ally_Attack::AcceptRange(target) || (Range() > kLongRange && &target == TargetSelected::target);
}

float Hero_Attack::timeAttack() const {
    return Ally_Attack::timeAttack() * Require<Hero_HellFire>().periodFactor();
}

Damager Hero_Attack::damager() {
    Damager hit = Ally_Attack::damager();
    hit.damage *= Require<Hero_HellFire>().damageFactor();
    // The bonuses multiply: 40 damage with a hell fire factor of 1.5 and a 15% talent gives 40 *
    // 1.5 * 1.15 = 69.
    hit.damage *= 1 + percentageIncreaseDamageTalent_ / 100;
    return hit;
}

bool Hero_Attack::canAttack() const {
    return Ally_Attack::canAttack() && !IsCasting(*this);
}

float Hero_Attack::rateCrit() {
    return Ally_Attack::rateCrit() + rateCritTalent_ +
           GameDatas::GetRateAdditionTalent("HeroAttack", rateCritTalent_ > 0);
}

void Hero_Attack::StrikeArea(Area_FindTarget& finder, const std::function<Damager()>& freshHit) const {
    finder.SearchLike(*this, kStrikeRadius);
    // freshHit runs once per enemy, so whatever it rolls or works out is not shared between them.
    for (Object* enemy : finder.FindTargets()) Hit(*enemy, freshHit());
}

float Hero_Motor::speed() const {
    // Speed drops to zero for the cast and returns by itself once action() is false.
    return IsCasting(*this) ? 0 : Ally_Motor::speed();
}

void Hero_Motor::ForceMove(Vec2 point, ReachedCallback callback) {
    Ally_Motor::ForceMove(point, std::move(callback));
    PlayVoice(Require<Hero_Data>().database->voices);
}

void Hero_TakeDamage::TakeDamage(const Damager& damager) {
    // During hell fire the hit is dropped whole, before any of the ally handling sees it.
    if (!Require<Hero_HellFire>().IsHellFire()) Ally_TakeDamage::TakeDamage(damager);
}

void Hero_TalentCatcherDisplay::Start() {
    EventDispatcher::AddEvent(EventID::TalentAdded, *this, [this](const EventPayload& talentID) {
        // Tower talents show nothing on a hero. The payload of this event must hold a TalentID.
        if (ResourcesData::GetTalentDatabase(std::get<TalentID>(talentID))->isTower) return;
        PoolingManager::GetObjectPooled("TalentActivation", position());
    });
}

}  // namespace hk
