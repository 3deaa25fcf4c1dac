/*
 * Counts the evolutions running on an ally and sets its size by whether there are any; X-Ray's
 * catcher may start one when the attack discovers a target.
 */
#include "game/combat/allies/evolution.h"

#include "engine/core/log.h"
#include "game/combat/core/attack.h"
#include "game/foundation/catalogue/resources_data.h"

namespace hk {

Routine Ally_Evolution::IEEvolution(float time) {
    // Two evolutions of 5 s, begun 3 s apart, take the count through 1, 2, 1 and 0: large for 8 s.
    SetCount(count_ + 1);
    co_await Seconds(time);
    SetCount(count_ - 1);
}

void Ally_Evolution::SetCount(int value) {
    constexpr float kEvolvedSize = 1.4f;

    count_ = value;
    transform().SetLocalScale(IsEvolutuion() ? kEvolvedSize : 1);
}

void XRayEvolutionCatcher::Awake() {
    const HeroDatabase& database = *ResourcesData::GetHeroDatabase(HeroID::xRay);
    data_ = database.Stats<XRayData>();
    unlocked_ = database.IsUnlockIntrinsic(1);
    Require<Base_Attack>().onDiscoverTarget.Add(*this, &XRayEvolutionCatcher::OnDiscoverTarget);
}

void XRayEvolutionCatcher::OnDiscoverTarget() const {
    Log::Info("evolution");
    if (canEvolution()) Require<Ally_Evolution>().Evolution(timeEvolution());
}

}  // namespace hk
