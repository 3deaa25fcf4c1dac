#pragma once

#include <string>
#include <vector>

#include "game/combat/allies/ally_attack.h"
#include "game/combat/allies/ally_death.h"
#include "game/combat/core/unit_builder.h"
#include "game/foundation/layers.h"

// The steps that the builders of allies and heroes share. A builder adds, in this order: the unit's data,
// `BuildAllyBody`, its motor and take-damage, `AddAllyAttack`, `AddAllyDeath`, and whatever else it has.

namespace hk {

/// The look, the steering, the healing and the evolution.
UnitParts BuildAllyBody(Object& ally, const std::string& rig, float width);

template <class Attack>
Attack& AddAllyAttack(Object& ally, std::vector<std::string> clips, const MovementTypes& typeTargets) {
    auto& attack = ally.Add<Attack>();
    attack.layerOpponent = Layers::kPlayerTargets;
    attack.typeTargets = typeTargets;
    attack.stateAttacks = std::move(clips);
    return attack;
}

template <class Death = Ally_Destroyed>
Death& AddAllyDeath(Object& ally, std::string sound) {
    auto& death = ally.Add<Death>();
    death.stateDie = "die";
    death.soundDie = std::move(sound);
    death.explosiveSource = &Templates::Get("Vanish");
    return death;
}

/// A hidden child that rings the ally's feet and, if asked, shows how far it shoots.
Object& AddSelectionMark(Object& ally, bool showRange);

/// Lets the player drag the ally.
template <class Source>
void AddDragSource(Object& ally, bool showRange = false) {
    ally.Add<Source>().selectObj = AddSelectionMark(ally, showRange);
}

/// A countdown ring around the object, one unit across.
Image& AddCountdown(Object& parent, Color color);

/// Gives the reborner its look and its effect.
void BuildReborner(AllyReborner& reborner, float size);

/// An ally that is no hero and whose stats are the row `id` of allies.json, all but its attack and its death.
UnitParts BuildSupport(Object& ally, const std::string& id, const std::string& rig, float width);

/// Registers "Ally_soldier", "Ally_hadad", "Ally_aiden", "Ally_bean", "Ally_orson", the barracks and their
/// shots.
void RegisterAllyTemplates();

}  // namespace hk
