#pragma once

#include "game/combat/allies/ally_death.h"

namespace hk {

/// Leaves a `HeroReborner` where the hero fell.
class Hero_Destroyed final : public Ally_Destroyed {
public:
    const Template* rebornerSource = nullptr;

    void OnDestroyedAlly() override;
};

/// Brings a hero back after its revival time, which a talent shortens, or as soon as a new wave begins.
class HeroReborner final : public AllyReborner {
public:
    void Setup(Object& hero);

private:
    void Awake() override;
};

}  // namespace hk
