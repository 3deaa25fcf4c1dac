/*
 * Sets up summoned allies at the start of each life: grown stats, a countdown to being knocked
 * down, and an entrance clip.
 */
#include "game/combat/allies/support.h"

#include "game/combat/core/animate.h"
#include "game/combat/core/battle_growth.h"
#include "game/combat/core/take_damager.h"
#include "game/foundation/state/game_setup.h"

namespace hk {
namespace {

/// Less steep than the enemies' from stage 6 on.
float StageTerm(float stage) {
    // Both branches give 1.4 at stage 6, so there is no jump.
    return stage >= 6 ? 0.4f * (stage - 6) + 1.4f : 0.3f * (stage - 3) + 0.5f;
}

}  // namespace

void Support_Data::OnObjectInited() {
    // Growth multiplies in place, so it needs a fresh clone each life.
    SetCurrentData(data->CloneData());
    GrowWithBattle(currentData().As<AttackData>(), StageTerm(static_cast<float>(GameSetup::stageSelected)));
    Base_Data::OnObjectInited();
}

void Support_AutoDestruct::Setup(float time) {
    timeLife = time;
    // Drops the earlier countdown, which would otherwise still fire.
    StopAllRoutines();
    StartRoutine(IEDestroy());
}

Routine Support_AutoDestruct::IEDestroy() {
    co_await Seconds(timeLife);
    if (Require<Base_Data>().isLife()) Require<Base_TakeDamager>().KnockDown();
}

void Soldier_Appear::OnObjectInited() {
    object().GetInChildren<BaseAnimate>()->ForceAnimation(stateAppear, Track::kAction);
}

}  // namespace hk
