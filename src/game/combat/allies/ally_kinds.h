#pragma once

#include "engine/scene/template.h"
#include "game/combat/allies/ally_attack.h"

namespace hk {

/// The attack of an ally that is no hero: any one of its clips, whose event does what the kind does.
class PlainAlly_Attack : public Ally_Attack {
private:
    void CallAttack(Object& target) final;
    void OnEvent(const TrackEntry& entry) final;
    virtual void Attack() = 0;
};

/// A silent blow at the target.
class Orson_Attack final : public PlainAlly_Attack {
private:
    void Attack() override { Strike(target()); }
};

/// A blow with the ring of steel.
class Soldier_Attack : public PlainAlly_Attack {
private:
    void Attack() final;
};

/// Shoots a bullet that homes on the target.
class Bean_Attack final : public PlainAlly_Attack {
public:
    const Template* bulletSource = nullptr;
    Ref<Object> posAttack;

private:
    void Attack() override;
};

/// Throws lightning at up to five enemies at once.
class Hadad_Attack final : public PlainAlly_Attack {
public:
    const Template* lightningSource = nullptr;
    Ref<Object> posAttack;

private:
    void Attack() override;
};

/// Breathes fire over an area, and sets alight what stands in it.
class Aiden_Attack final : public PlainAlly_Attack {
public:
    /// Shown at each blast; it hides itself.
    Ref<Object> burnObj;
    Ref<Collider_FindTarget> findTarget;
    float damageBurn = 1000;
    float timeBurn = 5;

private:
    void Attack() override;
};

}  // namespace hk
