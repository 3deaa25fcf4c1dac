#pragma once

#include <string>

#include "game/combat/allies/ally_builder.h"

namespace hk {

class Area_FindTarget;

/// A hero with all that heroes share, to which its own builder adds the attack and the skill.
struct HeroParts {
    Object& root;
    /// The child that turns.
    Object& body;
    /// The copy that acts by itself, not the hero whom the player commands.
    bool summoned;
};

/// A child of `body` that finds the enemies around its place.
Area_FindTarget& AddAreaSearch(Object& body, std::string name, Vec2 localPosition);

/// Makes a unit with a hero's rig smaller and of one hue, so that it is not taken for the hero.
void MakeCloneLook(const UnitParts& clone, Color tint);

/// Registers each playable hero's templates under the names that the catalogue gives, with the clones,
/// the shots and "HeroReborner".
void RegisterHeroTemplates();

}  // namespace hk
