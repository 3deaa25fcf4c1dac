#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/combat/allies/ally_kinds.h"
#include "game/combat/allies/move_markers.h"

namespace hk {

class Tower_HellFire;
class TowerPoint;

/// The tower that keeps a squad of soldiers around its rally flag. It trains one at a time for those that
/// fall, fills the squad at once at an upgrade or hell fire, and dismisses it when its own life ends.
class Trooper_Attack final : public Component, public IObjectInit, public IObjectDestroy {
public:
    const Template* soldierSource = nullptr;
    /// The training clip; its event lets a soldier out.
    std::string stateAttack = "attack";

    /// In the order they came out, the dying among them.
    const std::vector<Ref<Object>>& soldiers() const { return soldiers_; }
    int maxSoldier() const;
    /// How far from the tower the flag may stand.
    float range() const;
    Vec2 pointFlag() const { return pointFlag_; }
    /// Moves the flag, and the squad forms up around it.
    void ChangeFlag(Vec2 point);
    std::unique_ptr<BaseData> GetSoldierData(int level) const;

    void OnObjectInited() override;
    void OnObjectDestroyed() override;

private:
    void Awake() override;
    Routine IETrain();
    bool full() const { return std::ssize(soldiers_) >= maxSoldier(); }
    bool canAttack() const;
    void OnTrained();
    void OnLevelChanged();

    void GenerateFullSoldier();
    void CreateSoldier();
    void RemoveSoldier(Object& soldier) { std::erase(soldiers_, &soldier); }
    void SortSoldier() const;

    std::vector<Ref<Object>> soldiers_;
    Vec2 pointFlag_{0, 0};
    bool activate_ = false;
};

/// Moves the flag of a barracks, within its range.
class TrooperDragObject final : public MoveMarker {
public:
    /// Shows the scene's marker, bound to the barracks on that point.
    static Object& ShowFor(TowerPoint& towerPoint);

    void Setup(TowerPoint& towerPoint);
    /// The range goes with the marker, or it would stay on the field with nobody handling the tower.
    void OnCancel() override;

private:
    Vec2 Reachable(Vec2 pos) const override;
    void Order(Vec2 point) override;

    Ref<TowerPoint> towerPoint_;
    Ref<Trooper_Attack> attack_;
};

/// Dragging any soldier of a barracks moves its flag; selecting one marks them all.
class TrooperGetMovement final : public ObjectItem {
public:
    /// That of the barracks.
    Ref<Tower_HellFire> hellFire;

    void Setup(TowerPoint& towerPoint);
    void ShowRange(bool value) { ObjectItem::OnSelect(value); }
    void OnSelect(bool selected) override;
    Object* CreateObject() override;

private:
    Ref<TowerPoint> towerPoint_;
};

/// Strikes five times as often while its barracks has hell fire.
class TrooperSoldier_Attack final : public Soldier_Attack {
public:
    float timeAttack() const override;
};

/// Registers "Tower_trooper" and "TrooperSoldier".
void RegisterBarracksTemplates();

}  // namespace hk
