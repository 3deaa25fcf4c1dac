#pragma once

#include <string_view>
#include <vector>

#include "game/combat/core/hit.h"
#include "game/combat/core/take_damager.h"
#include "game/combat/core/unit_data.h"
#include "game/foundation/state/ids.h"
#include "support/arena.h"

namespace hk {

/// An enemy that stands still, never hits back and hardly ever falls, and that keeps every hit it takes.
class TrainingPost final : public Base_TakeDamager {
public:
    std::vector<Damager> hits;

    void TakeDamage(const Damager& damager) override;
    /// How many of the hits dealt just that much.
    int Count(float damage) const;
    bool held() const;
};

/// The arena with one rock from (4, -1) to (5, 1), for trying the real allies and heroes.
class AllyTest : public ArenaTest {
protected:
    AllyTest();

    /// Takes the ally from its pool and begins its life.
    static Object& Summon(std::string_view source, Vec2 position = {0, 0});
    static Object& AddHero(HeroID heroID, int level = 1, Vec2 position = {0, 0});
    TrainingPost& AddPost(Vec2 position, MovementType movement = MovementType::road);

    /// The active objects made from that template.
    std::vector<Object*> All(std::string_view source);

    /// From the knock-down to the end of the life, with a little to spare.
    static constexpr float kDying = 3;
};

}  // namespace hk
