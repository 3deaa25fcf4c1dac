#pragma once

#include <optional>
#include <vector>

#include "game/combat/enemies/enemy_death.h"

// Deaths that leave something behind. None counts for the quests or pays a gold talent, and each keeps its
// enemy in the live count until all that it leaves is there, so that no wave ends in between.

namespace hk {

/// Pops at once and drops one of `dataSpawns`.
class Bloon_Destroyed final : public EnemyDeath {
public:
    const Template* explosiveSource = nullptr;
    std::vector<EnemyID> dataSpawns;

private:
    void OnKnockDown() override;
};

/// A balloon that swells through its death clip and bursts at the clip's event.
class BloonBurst_Destroyed : public EnemyDeath {
public:
    const Template* explosiveSource = nullptr;

private:
    void Awake() override;
    void OnKnockDown() override { StartRoutine(IEDie()); }
    Routine IEDie();
    virtual void Explosive() = 0;
};

/// Scatters `countSpawn` enemies, each drawn from `dataSpawns`.
class BloonRocket_Destroyed final : public BloonBurst_Destroyed {
public:
    std::vector<EnemyID> dataSpawns;
    int countSpawn = 5;

private:
    void Explosive() override;
};

/// Hurts the units that its search finds, and burns out the towers.
class BloonExplosive_Destroyed final : public BloonBurst_Destroyed {
public:
    static constexpr float kRange = 3;
    static constexpr float timeStun = 10;

    Ref<Base_FindTarget> search;

private:
    void Explosive() override;
};

/// Falls over, and `dataSpawn` walks on in its place.
class Couple_Destroyed final : public EnemyDeath {
public:
    EnemyID dataSpawn{};

private:
    void Awake() override;
    void OnKnockDown() override { PlayDeath(Track::kAction); }
    void OnFallen() const;
};

/// Spills one of `dataSpawns` as it falls, and then gives way to `dataReplace`.
class Tripper_Destroyed final : public EnemyDeath {
public:
    Ref<Object> posSpawn;
    std::vector<EnemyID> dataSpawns;
    std::optional<EnemyID> dataReplace;

private:
    void Awake() override;
    void OnKnockDown() override { PlayDeath(Track::kAction); }
    void Spill() const;
    void OnFallen() const;
};

/// Bursts at once into `countSpawn` young, which leap ahead and only come alive as they land. Pays nothing.
class Spider_Destroyed final : public EnemyDeath {
public:
    const Template* explosiveSource = nullptr;
    /// A kind with a `PointerMovement`.
    EnemyID dataSpawn{};
    int countSpawn = 2;

private:
    void OnKnockDown() override;
};

/// Raises a shield where it fell. Pays nothing.
class Guards_Destroyed final : public EnemyDeath {
public:
    std::string stateCreateShield = "shield";
    const Template* shieldSource = nullptr;
    Ref<Object> shadowObj;

private:
    void OnKnockDown() override { StartRoutine(IEDie()); }
    Routine IEDie();
};

}  // namespace hk
