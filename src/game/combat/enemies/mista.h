#pragma once

#include "engine/render/line.h"
#include "engine/scene/template.h"
#include "game/combat/enemies/enemy_action.h"
#include "game/combat/enemies/enemy_motor.h"

// Mista's two actions, neither of which gets ready while the other plays, and what they send out.

namespace hk {

/// Lobs a ball far ahead along her path.
class Mista_Spawner final : public EnemyAction {
public:
    EnemyID dataSpawn{};
    const Template* ballSource = nullptr;
    /// The ball leaves from here, against this point's up axis.
    Ref<Object> posAttack;

    bool canAction() const override;
    void Attack() const { Play(); }
    void Fire() const;

private:
    Routine IEAction() override;
    void OnEvent() override { Fire(); }
};

/// The ball: it flies a curve to the path and bursts into a pack, even if Mista has died meanwhile.
class MistaBallSpawner final : public Component {
public:
    EnemyID dataSpawn{};
    const Template* explosiveSource = nullptr;
    int countSpawn = 7;

    /// Lands a little short of `startDistance`, from where the pack walks.
    void Fire(const PathLanes& lanes, float startDistance);

private:
    void Awake() override;
    void Spawn(const PathLanes& lanes, float startDistance, Vec2 landing) const;
};

/// The claw, hidden but for a grab: it shoots out after its target, hits it and comes back.
class MistaHand final : public Component {
public:
    Ref<Object> root;
    Damager damager;
    float speed = 20;

    void Fire(Object& target);
    void CancelAttack() const { object().SetActive(false); }

private:
    Routine IEAttack(Ref<Object> target);
};

/// Draws the arm from `root` to the claw.
class MistaHandLine final : public Component {
public:
    Ref<Object> root;
    Ref<LineRenderer> line;

private:
    void LateUpdate() override { line->points = {root->position(), position()}; }
};

/// Sends the claw at a unit far off, for three times her damage.
class Mista_HandAttack final : public EnemyAction, public IObjectDestroy {
public:
    static constexpr float kRange = 8;

    Ref<Base_FindTarget> search;
    Ref<MistaHand> mistaHand;

    bool canAction() const override;
    /// Starts the grab if there is someone to grab.
    bool Attack();
    void Fire();
    void OnObjectDestroyed() override { mistaHand->CancelAttack(); }

private:
    void Awake() override;
    Routine IEAction() override;
    void OnEvent() override { Fire(); }

    Ref<Object> target_;
};

using Mista_Motor = Action_Motor<Mista_Spawner, Mista_HandAttack>;

}  // namespace hk
