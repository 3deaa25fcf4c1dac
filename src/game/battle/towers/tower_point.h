#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/pointer.h"
#include "game/battle/map/map_layout.h"
#include "game/combat/core/find_target.h"
#include "game/foundation/catalogue/item_database.h"

namespace hk {

class Tower_Attack;
class Tower_Data;
class TowerDatabase;

/// Bounces the plinth on its object when it appears and when it is tapped.
class TowerPointAnimate final : public Component {
public:
    std::string stateAction = "action";

    void Action() const;

private:
    void OnEnable() override { Action(); }
};

/// A place on the map for one tower, which it owns. It handles no gold: whoever asks for a change pays for
/// it. What concerns the tower does nothing while the point is free.
class TowerPoint final : public Component,
                         public IPointerClickHandler,
                         public IInteractable,
                         public IHellFire {
public:
    Ref<Object> towerParent;
    /// The plinth.
    Ref<Object> body;
    Ref<Object> hellFireHighlightObj;
    Ref<Object> disableObj;
    /// Closed on the two hard levels.
    bool disableOnHardMode = false;

    /// These three are none while the point is free.
    Object* Tower() const { return tower_; }
    const TowerDatabase* database() const { return database_; }
    Tower_Data* data() const;
    bool free() const { return !tower_; }

    /// The gold that selling brings.
    int cost() const;
    /// The gold that the next level costs.
    int priceUpgrade() const;
    /// A tower that does not aim reads as `nearest` and ignores a change.
    TypeFindTarget typeFindTarget() const;
    void SetTypeFindTarget(TypeFindTarget value) const;
    void ResetTarget() const;

    /// A point that is not activated takes neither taps nor towers.
    void Activate(bool value) { activate_ = value; }
    void ShowBody(bool value) const { body->SetActive(value); }

    /// Shows a tower that does not fight, with its range.
    void Try(const TowerDatabase& entry);
    void RemoveTry();
    /// False if the point refused.
    bool Build(const TowerDatabase& entry);
    void Upgrade() const;
    void Clear();

    void ShowRange(bool value) const;
    void ShowNextRange(bool value) const;
    void ShowRangeScaler(float start, float end) const;
    void Deactivate(float time, const std::string& effectName) const;

    bool CanHellFire() const override { return !free(); }
    void HellFire(float time) override;
    void HellFireHighlight(bool value) override { hellFireHighlightObj->SetActive(value && CanHellFire()); }

    bool IsInteractable() const override { return activate_ && !IsClosed(); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Awake() override { disableObj->SetActive(IsClosed()); }
    bool IsClosed() const;
    Tower_Attack* attack() const;

    Ref<Object> tower_;
    const TowerDatabase* database_ = nullptr;
    Ref<Object> towerTry_;
    bool activate_ = true;
};

/// Builds a tower on its point at the first frame, for free.
class TowerPoint_BuildInit final : public Component {
public:
    TowerID towerID = TowerID::none;

private:
    void Start() override;
};

/// Knows the tower points below it, and pops them in one after another when the battle starts.
class TowerPointManager final : public SceneInstance<TowerPointManager> {
public:
    /// None if no point has that name.
    static TowerPoint* GetTowerPoint(std::string_view name);
    static const std::vector<TowerPoint*>& GetTowerPoints() { return Instance->towerPoints_; }
    /// Leaves only the point of that name open to taps.
    static void ActiveOnly(std::string_view towerPointName);
    static void ActiveAll();

private:
    void Awake() override;
    void Start() override { StartRoutine(IEPopIn()); }
    Routine IEPopIn();

    std::vector<TowerPoint*> towerPoints_;
};

/// Gives a map's root its tower points and their manager.
void AddTowerPoints(Object& root, const std::vector<MapLayout::TowerSpot>& spots);

}  // namespace hk
