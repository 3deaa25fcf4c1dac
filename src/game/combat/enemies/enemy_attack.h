#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/combat/core/animate.h"
#include "game/combat/core/attack.h"

namespace hk {

/// An enemy does not look for fights: it takes on only a unit that has chosen it, or something that cannot
/// choose at all, like the heart. While enchanted it attacks whatever it finds. The blow falls on the
/// attack clip's event.
class Enemy_Attack : public Character_Attack {
public:
    std::vector<std::string> stateAttacks{"attack"};

    bool AcceptTarget(Object& target) const override;
    void ResetTarget() override;

protected:
    void Awake() override;
    Routine DiscoveredTarget(Ref<Object> target) override;
    virtual const std::string& GetStateAttack(Object& target);
    /// Delivers one blow.
    virtual void TakeDamage(Object& /*target*/) {}
    void Strike();

    BaseAnimate* animate = nullptr;
};

class Enemy_Attack_Melee : public Enemy_Attack {
protected:
    void TakeDamage(Object& target) override;
};

class Enemy_Attack_Arrow final : public Enemy_Attack {
public:
    const Template* arrowSource = nullptr;
    Ref<Object> posFire;

private:
    void TakeDamage(Object& target) override;
};

/// Punches, and gnaws a target that the blow would finish.
class Boros_Attack final : public Enemy_Attack {
public:
    /// Not among `stateAttacks`, or its blow would fall twice.
    std::string stateGnaw = "gnaw";

private:
    void Awake() override;
    const std::string& GetStateAttack(Object& target) override;
    void TakeDamage(Object& target) override;
};

}  // namespace hk
