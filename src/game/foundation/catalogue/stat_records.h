#pragma once

#include <memory>

#include "engine/scene/block_pool.h"
#include "game/foundation/state/ids.h"

namespace hk {

/// The stats that every unit has. Units work on a copy, so the catalogue's records never change in play; each
/// life takes one, which every frame reads, and so they lie on the pages of the units.
struct BaseData : block_pool::Pooled {
    MovementType movementType = MovementType::road;
    float maxHp = 0;
    float speedMovement = 0;

    virtual ~BaseData() = default;

    /// A copy of the same concrete kind.
    virtual std::unique_ptr<BaseData> CloneData() const { return std::make_unique<BaseData>(*this); }
    std::unique_ptr<BaseData> Clone() const { return CloneData(); }

    /// This record as the kind that the caller knows it to be. Throws when it is not.
    template <class Kind>
    Kind& As() {
        return dynamic_cast<Kind&>(*this);
    }
    template <class Kind>
    const Kind& As() const {
        return dynamic_cast<const Kind&>(*this);
    }
};

/// Gives the record `Kind`, which extends `Base`, its `CloneData`.
template <class Kind, class Base>
struct StatRecord : Base {
    std::unique_ptr<BaseData> CloneData() const override {
        return std::make_unique<Kind>(static_cast<const Kind&>(*this));
    }
};

/// `CloneData` for a caller who wants to keep the type that they hold the record by.
template <class Kind>
std::unique_ptr<Kind> CloneOf(const Kind& record) {
    return std::unique_ptr<Kind>(static_cast<Kind*>(record.CloneData().release()));
}

struct AttackData : StatRecord<AttackData, BaseData> {
    float range = 0;
    float rangeExtent = 0;
    /// Seconds between attacks.
    float timeAttack = 1;
    float damage = 0;
};

struct EnemyData : StatRecord<EnemyData, AttackData> {
    /// The gold paid for a kill.
    int price = 0;
};

}  // namespace hk
