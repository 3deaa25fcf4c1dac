#pragma once

#include <string>

#include "engine/scene/template.h"
#include "game/combat/core/find_target.h"
#include "game/combat/core/hit.h"

namespace hk {

class BaseAnimate;

/// The keep's heart, on the maps where it stands in the open. Enemies attack it, and every hit costs one
/// life, however hard it is.
class Heart final : public Component, public IDamageable, public IData {
public:
    const Template* minusSource = nullptr;
    std::string stateIdle = "idle";
    std::string stateHit = "hit";
    Ref<BaseAnimate> animate;

    void TakeDamage(const Damager& damager) override;
    bool isLife() const override { return true; }
    MovementType movementType() const override { return MovementType::road; }
    float hpCurrent() const override;
    bool targetSave() const override { return false; }

private:
    void Start() override;
};

Heart& AddHeart(Object& map, Vec2 position);

}  // namespace hk
