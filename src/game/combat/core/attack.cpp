/*
 * Runs the attack loop of a unit. IEAttack waits for permission, lets ChooseTarget settle on a
 * target, then awaits DiscoveredTarget, which signals the attack and sits out the period; with no
 * target it searches again after a short pause. Character_Attack adds critical hits and the effect
 * of statuses.
 */
#include "game/combat/core/attack.h"

#include "game/combat/core/battle_end.h"
#include "game/combat/core/target_catcher.h"
#include "game/foundation/layers.h"

namespace hk {
namespace {

constexpr float kSearchInterval = 0.2f;

bool IsKept(const Object& target) {
    const auto* data = target.Get<IData>();
    return data && data->targetSave();
}

}  // namespace

bool Base_Attack::canAttack() const {
    return object().activeSelf() && base_Data->isLife() && !BattleHasEnded();
}

void Base_Attack::OnObjectInited() {
    if (!object().activeSelf()) return;
    // A pooled object may be initialised again; two loops would attack at double rate.
    StopAllRoutines();
    StartRoutine(IEAttack());
}

Routine Base_Attack::IEAttack() {
    // Whoever took the object from its pool is still placing it.
    co_await EndOfFrame();
    for (;;) {
        co_await Until([this] { return canAttack(); });
        ChooseTarget();
        if (!target()) {
            co_await Seconds(kSearchInterval);
        } else if (base_Data->isLife()) {
            co_await DiscoveredTarget(target());
        }
    }
}

void Base_Attack::ChooseTarget() {
    if (target() && !IsKept(*target())) SetTarget(nullptr);
    // The globally selected target overrides the current one if it is acceptable.
    if (Prefers(TargetSelected::target)) SetTarget(TargetSelected::target);
    if (Prefers(target())) return;

    // A target that merely fails AcceptTargetCondition is not lost, so replacing it does not call
    // IgnoreTarget.
    const bool lost = target() && !AcceptTarget(*target());
    if (lost) SetTarget(nullptr);
    SetTarget(FindTarget());
    if (lost && !target()) IgnoreTarget();
}

bool Base_Attack::Prefers(Object* candidate) const {
    return candidate && AcceptTargetCondition(*candidate) && AcceptTarget(*candidate);
}

Routine Base_Attack::DiscoveredTarget(Ref<Object> /*target*/) {
    onDiscoverTarget();
    // The period is read anew each frame, so a speed-up shortens a wait already under way.
    for (time_ = 0; time_ < timeAttack();) {
        time_ += Time::delta();
        co_await NextFrame();
    }
}

void Character_Attack::Awake() {
    Base_Attack::Awake();
    affect = &Require<Base_Affect>();
    layerMine_ = MaskOf(object().layer(), Layers::AllOpponent);
}

Damager Character_Attack::damager() {
    Damager hit = Base_Attack::damager();
    hit.RollCrit(rateCrit());
    return hit;
}

}  // namespace hk
