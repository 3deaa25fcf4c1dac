/*
 * Fills the records that catalogue entries are built from, and refuses stats that must be
 * positive. Compound records are flat: an enemy's own field stands in the same row as its attack
 * stats.
 */
#include "game/foundation/catalogue/reading.h"

namespace hk {

void Read(const Data& data, TemplateName& value) {
    value.name = data.IsNull() ? "" : data.As<std::string>();
}

void Read(const Data& data, Unlockable& value) {
    data.Field("priceUnlock", value.priceUnlock);
    data.Optional("stageFree", value.stageFree);
    data.Optional("unlockedAwake", value.unlockedAwake);
}

void Read(const Data& data, AttackData& record) {
    data.Field("movementType", record.movementType);
    data.Field("maxHp", record.maxHp);
    data.Field("speedMovement", record.speedMovement);
    data.Field("range", record.range);
    data.Field("rangeExtent", record.rangeExtent);
    data.Field("timeAttack", record.timeAttack);
    data.Field("damage", record.damage);
    if (record.maxHp <= 0) data["maxHp"].Fail("must be above 0");
    if (record.timeAttack <= 0) data["timeAttack"].Fail("must be above 0");
}

void Read(const Data& data, EnemyData& record) {
    // The cast selects the AttackData overload, with its checks; without it this function would
    // call itself endlessly.
    Read(data, static_cast<AttackData&>(record));
    data.Field("price", record.price);
}

}  // namespace hk
