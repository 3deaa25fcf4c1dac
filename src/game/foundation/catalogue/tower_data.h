#pragma once

#include "game/foundation/catalogue/stat_records.h"

// In these records a ratio multiplies the tower's damage and a time is in seconds. A later intrinsic's value
// replaces the earlier one of its sort, unless it is an "extent", which is added to it.

namespace hk {

struct TowerData : StatRecord<TowerData, AttackData> {};

/// Arrow rain (1 to 4) and fire arrows (5).
struct ArcherData : StatRecord<ArcherData, TowerData> {
    float percentageIntrinsic1 = 0;
    float rangeIntrinsic1 = 0;
    float ratioDamageIntrinsic1 = 0;
    float percentageIntrinsic2 = 0;
    float rangeIntrinsic3 = 0;
    float ratioDamageIntrinsic4 = 0;
    float ratioDamageIntrinsic5 = 0;
};

/// A rocket launcher (1 to 4) and stunning shells (5).
struct CannonData : StatRecord<CannonData, TowerData> {
    float timeIntrinsic1 = 0;
    float rangeIntrinsic1 = 0;
    float ratioDamageIntrinsic1 = 0;
    float timeIntrinsic2 = 0;
    float rangeIntrinsic3 = 0;
    float ratioDamageIntrinsic4 = 0;
    float timeStunIntrinsic5 = 0;
};

/// A stunning blast (1, 3); the ratios multiply the tower's own damage and range.
struct DynamiteData : StatRecord<DynamiteData, TowerData> {
    float timeStunIntrinsic1 = 0;
    float ratioDamageIntrinsic2 = 0;
    float timeStunIntrinsic3 = 0;
    float ratioRangeIntrinsic4 = 0;
};

/// Burning hits, lava pools (1 to 4) and more fire balls (5).
struct FireData : StatRecord<FireData, TowerData> {
    float damageBurn = 0;
    float timeBurn = 0;
    int countFireBall = 0;
    float percentageIntrinsic1 = 0;
    float timeIntrinsic1 = 0;
    float ratioDamageIntrinsic1 = 0;
    float percentageIntrinsic2 = 0;
    float ratioDamageIntrinsic3 = 0;
    float timeIntrinsic4 = 0;
    int countFireBallExtentIntrinsic5 = 0;
};

/// Freezes an area; a snowball (1 to 4) and a wider area (5).
struct FreezeData : StatRecord<FreezeData, TowerData> {
    float timeFreeze = 0;
    float rangeFreeze = 0;
    float percentageIntrinsic1 = 0;
    float timeIntrinsic1 = 0;
    float timeFreezeIntrinsic1 = 0;
    float ratioDamageIntrinsic1 = 0;
    float percentageIntrinsic2 = 0;
    float timeIntrinsic3 = 0;
    float ratioDamageIntrinsic4 = 0;
    float timeFreezeIntrinsic4 = 0;
    float rangeFreezeExtentIntrinsic5 = 0;
};

/// Poisons by a share of the victim's hit points; a slowing cloud (1 to 3) and more targets (5).
struct PolluteData : StatRecord<PolluteData, TowerData> {
    float timePollute = 0;
    float ratioDamageWithMaxHp = 0;
    int countAttack = 0;
    float rangeIntrinsic1 = 0;
    float timeIntrinsic1 = 0;
    float timeIntrinsic2 = 0;
    float rangeIntrinsic3 = 0;
    int countAttackIntrinsic5 = 0;
};

/// Stunning traps (1, 3) that last longer (2) and hurt more (4); fire darts (5).
struct TrapData : StatRecord<TrapData, TowerData> {
    float timeTrap = 0;
    float timeStunIntrinsic1 = 0;
    float timeTrapExtentIntrinsic2 = 0;
    float timeStunIntrinsic3 = 0;
    float ratioDamageIntrinsic4 = 0;
    float timeIntrinsic5 = 0;
    float ratioDamageIntrinsic5 = 0;
};

/// The barracks itself; the stats of its soldiers are in `TrooperDatabase`.
struct TrooperData : StatRecord<TrooperData, TowerData> {
    int countTrooper = 0;
    int countTrooperIntrinsic1 = 0;
    int percentageHpIntrinsic2 = 0;
    int percentageDamageIntrinsic3 = 0;
    int percentageSpeedAttackIntrinsic4 = 0;
    int percentagePriceSaleIntrinsic5 = 0;
};

/// Magic balls that may turn an enemy against its own side.
struct WizardData : StatRecord<WizardData, TowerData> {
    int countWizardBall = 0;
    float percentageEnchanted = 0;
    float timeEnchanted = 0;
    float percentageIntrinsic1 = 0;
    float timeIntrinsic1 = 0;
    float percentageIntrinsic2 = 0;
    float ratioAttackSpeedIntrinsic3 = 0;
    float timeIntrinsic4 = 0;
    int countWizardBallExtentIntrinsic5 = 0;
};

}  // namespace hk
