/*
 * Has a fallen hero leave a pooled reborner, which brings him back after a delay or at the next
 * change of wave.
 */
#include "game/combat/heroes/hero_revival.h"

#include "game/battle/talents/talent.h"
#include "game/combat/heroes/hero.h"
#include "game/foundation/pooling.h"
#include "game/foundation/state/event_dispatcher.h"

namespace hk {

void Hero_Destroyed::OnDestroyedAlly() {
    Ally_Destroyed::OnDestroyedAlly();
    PoolingManager::Take<HeroReborner>(rebornerSource, position()).Setup(object());
}

void HeroReborner::Awake() {
    EventDispatcher::AddEvent(EventID::WaveChanged, *this, [this] { Reborn(); });
}

void HeroReborner::Setup(Object& hero) {
    const float reduction = Talent::GetValue(TalentID::reduce_percentage_revival_time_hero);
    // A talent value of 20 turns a revival time of 30 into 0.8 * 30 = 24.
    AllyReborner::Setup(hero, (1 - reduction / 100) * hero.Require<Hero_Data>().stats().timeReborn);
}

}  // namespace hk
