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

protected:
    void Awake() override;

    Base_Data* data = nullptr;
    Base_Affect* affect = nullptr;
};

}  // namespace hk
