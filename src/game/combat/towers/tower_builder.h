#pragma once

#include "game/combat/towers/tower_attack.h"
#include "game/foundation/layers.h"

namespace hk {

struct TowerParts {
    /// The child that turns, facing down at rest.
    Object& body;
    /// The muzzle, under `body`.
    Object& posAttack;
};

/// Adds what every tower has: its level, its life, its timed states, and its look with the rig
/// "towers/<id>" (clips "idle", "appear" and "attack"). The plinth under it belongs to the tower point.
TowerParts BuildTower(Object& root, TowerID towerID);

/// `BuildTower` with an attack that aims at the enemies of those movement types.
template <class Attack>
Attack& BuildAimingTower(Object& root, TowerID towerID, const MovementTypes& typeTargets) {
    const TowerParts parts = BuildTower(root, towerID);
    auto& attack = root.Add<Attack>();
    attack.body = parts.body;
    attack.posAttack = parts.posAttack;
    attack.layerOpponent = Layers::kPlayerTargets;
    attack.typeTargets = typeTargets;
    return attack;
}

/// The model of a tower for the menus: about 240 interface units across, and always in motion.
void BuildTowerPreview(Object& root, TowerID towerID);

}  // namespace hk
