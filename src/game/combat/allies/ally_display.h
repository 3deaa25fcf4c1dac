#pragma once

#include "game/combat/core/attack.h"

namespace hk {

/// Sizes a circle of radius 1 to the reach of the attack above it, whenever it is shown.
class Range final : public Component {
private:
    void OnEnable() override { transform().SetLocalScale(object().GetInParent<Base_Attack>()->Range()); }
};

/// Turns the shadow of a long-bodied unit with its body.
class Shadow final : public Component {
public:
    Ref<Object> target;

private:
    void Update() override { transform().SetRotation(target->transform().rotation()); }
};

}  // namespace hk
