#pragma once

#include <memory>
#include <string>

#include "engine/scene/template.h"
#include "game/battle/drag/get_object.h"
#include "game/battle/map/map.h"
#include "game/combat/allies/squad.h"

// The items as the player holds them: pooled objects that follow the finger and act where they are dropped.

namespace hk {

class BaseAnimate;
class IHellFire;

/// Goes back to its pool when its drag is cancelled, or when it has done its work.
class ItemObject : public Component, public IObjectDrag {
public:
    /// Runs when the item is used up.
    Action action;

    void OnBegin() override {}
    void OnCancel() final { PutAway(); }
    void OnDrag(Vec2 pos) override { transform().SetPosition(pos); }
    bool Active() final { return true; }

protected:
    /// Spends the item, at the drop point.
    void Land(Vec2 pos);
    /// Out of sight but out of the pool too, for an item whose work goes on.
    void Withdraw() const;
    void PutAway() const { object().SetActive(false); }
};

/// An item that works within a circle, which it shows while it is held.
class AreaItem : public ItemObject {
public:
    /// Drawn with a radius of one unit.
    Ref<Object> rangeObj;
    /// Carries the `ItemArea` that does the work.
    const Template* areaSource = nullptr;
    LayerMask layerTarget = 0;
    float range = 0;

protected:
    template <class Area>
    Area& TakeArea(Vec2 point) const;

private:
    void Start() final { rangeObj->transform().SetLocalScale(range); }
};

class ItemBomb final : public AreaItem {
public:
    float damage = 0;

    void OnDrop(Vec2 pos) override;
};

class ItemFreeze final : public AreaItem {
public:
    float timeFreeze = 0;

    void OnDrop(Vec2 pos) override;
};

/// Breaks into a cloud. Next to a road, up to three more then spread each way along it.
class ItemPoison final : public AreaItem {
public:
    std::string stateIdle = "idle";
    std::string stateThrow = "throw";
    Ref<BaseAnimate> animate;
    float damage = 0;
    /// How long each cloud lasts.
    float time = 0;

    void OnBegin() override;
    void OnDrop(Vec2 pos) override;

private:
    Routine IEAction(Vec2 pos);
    Routine IESpread(const Lane* line, int index);
    void SpawnPoison(Vec2 point) const;
};

class ItemGold final : public ItemObject {
public:
    const Template* goldSource = nullptr;
    int gold = 0;

    void OnDrop(Vec2 pos) override;
};

/// Moves in the interface's world, so that it can reach the portraits. It is not spent unless it is dropped
/// on something that takes it.
class ItemHellFire final : public ItemObject {
public:
    float timeHellFire = 0;

    void OnDrag(Vec2 pos) override;
    void OnDrop(Vec2 pos) override;

private:
    Ref<IHellFire> target_;
};

/// Brings three soldiers, and stays to give them their orders until the last has gone.
class ItemSoldier final : public ItemObject, public ISoldierCommand {
public:
    const Template* soldierSource = nullptr;

    void OnDrop(Vec2 pos) override;
    void SetPositionSoldiers(Vec2 point) override;

private:
    std::shared_ptr<Squad> soldiers_;
};

/// Brings one ally.
class ItemSupport final : public ItemObject {
public:
    const Template* source = nullptr;

    void OnDrop(Vec2 pos) override;
};

}  // namespace hk
