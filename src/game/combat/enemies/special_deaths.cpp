/*
 * Carries out the deaths of enemies that leave something behind: other enemies, a blast or a
 * shield. Some act at once in OnKnockDown; the others play a death clip and act on its event, on
 * its completion or after timed waits. Children go through SummonChild with the dying enemy's
 * LaneSpot, except the spider's young, which are created here and handed to BeginWalk only on
 * landing. Every death reaches both LeaveCount and EndLife.
 */
#include "game/combat/enemies/special_deaths.h"

#include "game/battle/camera/camera_moves.h"
#include "game/battle/towers/tower_point.h"
#include "game/battle/waves/spawn_enemies.h"
#include "game/combat/core/unit_display.h"
#include "game/combat/enemies/summon.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/pooling.h"

namespace hk {

void Bloon_Destroyed::OnKnockDown() {
    LeaveCount();
    PayPrice();
    SummonChild(Random::Pick(dataSpawns), object(), position(), LaneSpot::Of(object()));
    PoolingManager::GetObjectPooled(explosiveSource, position());
    EndLife();
    AudioManager::PlaySoundStatic(soundDie);
}

void BloonBurst_Destroyed::Awake() {
    EnemyDeath::Awake();
    // The burst hangs on the clip's event, not on IEDie, so a death clip without that event would
    // end the life with no burst. Explosive is virtual, which lets one hook serve each kind of
    // balloon.
    animate->AddEventOf(stateDie, *this, [this] {
        Explosive();
        AudioManager::PlaySoundStatic("explosive");
        PoolingManager::GetObjectPooled(explosiveSource, position());
    });
}

Routine BloonBurst_Destroyed::IEDie() {
    const float swell = PlayDeath(Track::kAction);
    // Waits out the whole clip, so that its event comes before EndLife.
    co_await Seconds(swell);
    LeaveCount();
    PayPrice();
    EndLife();
}

void BloonRocket_Destroyed::Explosive() {
    for (int i = 0; i < countSpawn; ++i) {
        const EnemyID id = Random::Pick(dataSpawns);
        // Each enemy gets its own offset of up to 1 on either axis: from (4, 2) they appear
        // between (3, 1) and (5, 3). All share one LaneSpot, so they draw together again as they
        // walk.
        const Vec2 scatter{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        SummonChild(id, object(), position() + scatter, LaneSpot::Of(object()));
    }
}

void BloonExplosive_Destroyed::Explosive() {
    constexpr float kShake = 0.3f;

    const Damager damager{Require<Base_Data>().currentData().As<AttackData>().damage, this};
    for (Object* target : search->FindTargets()) {
        Hit(*target, damager);
        // Whatever the search finds is hurt, but only objects with a TowerPoint can be stunned.
        if (auto* point = target->Get<TowerPoint>()) point->Deactivate(timeStun, "TowerDeactivate_Burn");
    }
    Camera_Vibrate::Vibrate(kShake);
}

void Couple_Destroyed::Awake() {
    EnemyDeath::Awake();
    animate->AddCompleteOf(stateDie, *this, [this] { OnFallen(); });
}

void Couple_Destroyed::OnFallen() const {
    LeaveCount();
    PayPrice();
    SummonChild(dataSpawn, object(), position(), LaneSpot::Of(object()));
    PoolingManager::GetObjectPooled("SmokeEnemy", position());
    EndLife();
}

void Tripper_Destroyed::Awake() {
    EnemyDeath::Awake();
    animate->AddEventOf(stateDie, *this, [this] { Spill(); });
    animate->AddCompleteOf(stateDie, *this, [this] { OnFallen(); });
}

void Tripper_Destroyed::Spill() const {
    LaneSpot spot = LaneSpot::Of(object());
    // Moves the spot on by the straight gap to posSpawn: at distance 12 with a gap of 1.5, the
    // child joins the lane at 13.5.
    spot.distance += Distance(position(), posSpawn->position());
    SummonChild(Random::Pick(dataSpawns), object(), posSpawn->position(), spot);
    PoolingManager::GetObjectPooled("Dust", posSpawn->position());
}

void Tripper_Destroyed::OnFallen() const {
    LeaveCount();
    PayPrice();
    if (dataReplace) SummonChild(*dataReplace, object(), position(), LaneSpot::Of(object()));
    PoolingManager::GetObjectPooled("SmokeEnemy", position());
    EndLife();
}

void Spider_Destroyed::OnKnockDown() {
    constexpr float kLeap = 2;
    constexpr int kLanes = 3;

    // Read before EndLife, so that nothing done there can shift the landings.
    const LaneSpot here = LaneSpot::Of(object());
    EndLife();
    LeaveCount();
    for (int i = 0; i < countSpawn; ++i) {
        // Deals the young out over lanes 0, 1, 2 and round again. Two young from distance 7 land
        // at 9 on lanes 0 and 1; on a path with a single lane, laneIndex() puts both on lane 0.
        const LaneSpot landing{here.path, i % kLanes, here.distance + kLeap};
        Object& young = GamePlay_SpawnEnemies::Instance->CreateEnemy(dataSpawn);
        young.transform().SetPosition(position());
        young.Require<Body>().RotateTo(landing.point());
        // The callback copies landing, which is gone when the loop moves on, but holds young by
        // reference, so that object must still exist when the leap ends.
        young.Require<PointerMovement>().SetPoint(landing.point(),
                                                  [&young, landing] { BeginWalk(young, landing); });
    }
    PoolingManager::GetObjectPooled(explosiveSource, position());
    AudioManager::PlaySoundStatic(soundDie);
}

Routine Guards_Destroyed::IEDie() {
    constexpr float kCharging = 2;

    const float fall = PlayDeath(Track::kAction);
    co_await Seconds(fall);
    shadowObj->SetActive(false);
    animate->SetAnimation(stateCreateShield, Track::kAction, true);
    co_await Seconds(kCharging);
    PoolingManager::GetObjectPooled(shieldSource, position());
    AudioManager::PlaySoundStatic("guard_shield");
    EndLife();
    // Undoes the hiding above, so that the object does not keep a hidden shadow. No wait follows
    // EndLife, so these last steps run straight through.
    shadowObj->SetActive(true);
    LeaveCount();
}

}  // namespace hk
