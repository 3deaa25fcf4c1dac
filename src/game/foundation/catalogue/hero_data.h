#pragma once

#include "game/foundation/catalogue/stat_records.h"

// In these records a percentage is a chance, a ratio multiplies the hero's damage and a time is in seconds.

namespace hk {

struct HeroData : StatRecord<HeroData, AttackData> {
    float timeReborn = 0;
    /// To refill one charge of the main skill.
    float timeReloadMainSkill = 0;
    int countMaxSkill = 0;
};

/// A boomerang; a shield for the whole field, a sweep and a front strike.
struct AndorData : StatRecord<AndorData, HeroData> {
    float damageMainSkill = 0;
    float timeReloadIntrinsic1 = 0;
    float timeShieldIntrinsic1 = 0;
    float percentageIntrinsic2 = 0;
    float ratioDamageIntrinsic2 = 0;
    float percentageIntrinsic3 = 0;
    float ratioDamageIntrinsic3 = 0;
};

/// A burst that enchants enemies; faster allies, faster enchanted enemies and an earlier return.
struct ArineData : StatRecord<ArineData, HeroData> {
    float damageMainSkill = 0;
    float timeEnchantedMainSkill = 0;
    float intensitySpeedIntrinsic1 = 0;
    float intensitySpeedIntrinsic2 = 0;
    float timeRebornReduceIntrinsic3 = 0;
};

/// A bird that binds what it hits; stunning arrows, rapid fire and extra arrows while hasted.
struct FariosData : StatRecord<FariosData, HeroData> {
    float damageMainSkill = 0;
    float timeRopeMainSkill = 0;
    float percentageIntrinsic1 = 0;
    float timeStunIntrinsic1 = 0;
    float percentageIntrinsic2 = 0;
    float timeIntrinsic2 = 0;
    int countSpreadIntrinsic3 = 0;
};

/// A series of slashes; a pet (which has no value here), critical hits and a stunning strike.
struct VokaData : StatRecord<VokaData, HeroData> {
    float damageMainSkill = 0;
    int countWave = 0;
    float rateCitIntrinsic2 = 0;
    float percentageIntrinsic3 = 0;
    float timeStunIntrinsic3 = 0;
};

/// A stunning leap; two special strikes and clones.
struct WukongData : StatRecord<WukongData, HeroData> {
    float damageMainSkill = 0;
    float timeStunMainSkill = 0;
    float percentageIntrinsic1 = 0;
    float ratioDamageIntrinsic1 = 0;
    float percentageIntrinsic2 = 0;
    float ratioDamageIntrinsic2 = 0;
    float percentageIntrinsic3 = 0;
};

/// Summons clones or another hero; evolves, and makes his summons last longer.
struct XRayData : StatRecord<XRayData, HeroData> {
    float timeMainSkill = 0;
    float percentageIntrinsic1 = 0;
    float timeIntrinsic1 = 0;
    float timeAdditionIntrinsic2 = 0;
};

}  // namespace hk
