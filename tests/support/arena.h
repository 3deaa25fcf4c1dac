#pragma once

#include <functional>
#include <vector>

#include "game/combat/enemies/summon.h"
#include "support/game_test.h"

namespace hk {

class TowerPoint;

/// A battle without waves or interface, on wave 1 of 10 of stage 1. Its one road runs down the y axis from
/// 10 to -10, so an enemy that has walked `d` stands at (0, 10 - d).
class ArenaTest : public GameTest {
protected:
    static constexpr int kLives = 30;

    ArenaTest();

    /// Replaces the scene by an empty arena.
    void NewArena();
    Object& AddEnemy(EnemyID id, float distance = 10);
    TowerPoint& AddTower(TowerID id, Vec2 position);
    /// An ally of 1,000 hit points that takes hits and statuses and does nothing else.
    Object& AddDummy(Vec2 position);

    /// The enemies that are alive, in the order that their objects were made.
    std::vector<Object*> Living();
    std::vector<Object*> Living(EnemyID id);
    /// How many objects of that name are active.
    int CountShown(std::string_view name);
    /// Steps until `done` holds; false if it has not within `seconds` of real time.
    bool WaitUntil(const std::function<bool()>& done, float seconds);

    static float Hp(const Object& unit);
    static void Kill(Object& unit, Component* taker = nullptr);
};

}  // namespace hk
