#pragma once

#include "game/combat/core/affect.h"
#include "game/combat/core/unit_data.h"

namespace hk {

/// Turns a unit's record and statuses into the speed that it may move at.
class Base_Motor : public Component {
public:
    /// 0 while the unit is dead, frozen or stunned, and once the battle has ended.
    virtual float speed() const;
    /// The speed that it really has.
    virtual float speedCurrent() const = 0;
    /// Raised whenever `speedCurrent` turns to or from 0, by a motor that can tell; none from one that
    /// cannot, whose unit must then look every frame.
    virtual Signal<>* movingChanged() { return nullptr; }

protected:
    void Awake() override;

    Base_Data* data = nullptr;
    Base_Affect* affect = nullptr;
};

}  // namespace hk
