#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "game/combat/core/affect.h"
#include "game/combat/core/animate.h"
#include "game/combat/core/unit_display.h"

namespace hk {

struct UnitLook {
    /// Has the looping clips "idle" and "run".
    std::string rig;
    /// `Layers::Enemy` or `Layers::Ally`, which also colours the health bar.
    int layer = 0;
    /// Of the square collider, in world units; the shadow and the health bar go by it.
    float width = 0.7f;
    /// Drawn over walkers, with its shadow far below.
    bool flying = false;
    bool allwayShowBlood = false;
};

struct UnitParts {
    /// The child that turns; put the points that shots leave from under it.
    Object& body;
    Object& shadow;
    BaseAnimate& animate;
    BoxCollider& box;
    Base_Affect& affect;
};

/// Adds what all units share: the layer, `ObjectInit`, the collider, `Base_Affect` and `Body`, and children
/// for the shadow, the animated body and the health bar. Add the unit's `Base_Data` first; its
/// `Base_TakeDamager`, motor, attack and death follow.
UnitParts BuildUnitLook(Object& unit, const UnitLook& look);

/// The shadow and the health bar alone, for what is put together differently.
Object& AddShadow(Object& unit, const UnitLook& look);
void AddBlood(Object& unit, const UnitLook& look);

/// A child of `parent` that only marks a place.
Object& AddPoint(Object& parent, std::string name, Vec2 localPosition);

/// Registers what statuses and healing show on a unit: "Stun", "Speedup", "Enchanted", "Shield",
/// "AttackSpeedUp", "Burn", "Immunity" and "Heal".
void RegisterStatusTemplates();

}  // namespace hk
