#pragma once

#include "game/battle/drag/get_object.h"

// The buttons of the upgrade menu.

namespace hk {

class Image;
class ImageUI;
class Label;
class Tower_Data;
class TowerInfoPopupInGame;
class TowerPoint;
class TowerUpgraderTable;

/// An entry that asks for a second tap. It follows the level of the tower that it is set up on.
class TowerUpgraderItem : public Component {
public:
    /// Asks for the second tap.
    Ref<Object> confirmObj;

    virtual void Setup(TowerPoint* point);
    /// The entry's tap.
    virtual void Select();
    virtual void Confirm(bool value) { confirmObj->SetActive(value); }
    /// The second tap; the point holds a tower.
    virtual void Action(TowerPoint& point) = 0;

    void Reload() { Setup(towerPoint); }
    void Activate(bool value) { activate_ = value; }

protected:
    TowerUpgraderTable& table() const;
    /// None unless the menu is open on a tower.
    Tower_Data* tower() const;
    /// Shows the tower's card beside this entry, or hides it.
    void ShowInfo(TowerInfoPopupInGame& infoPopup, bool shown, bool showNext) const;

    Ref<TowerPoint> towerPoint;

private:
    Ref<Tower_Data> followed_;
    bool activate_ = true;
};

/// The pause between two upgrades, in game time. A closed menu forgets it.
class UpgradeItemLoading final : public Component {
public:
    Ref<Image> loader;

    void Action(float time);
    bool isLoading() const { return isLoading_; }

private:
    void OnEnable() override;
    Routine IELoad(float time);

    bool isLoading_ = false;
};

/// Buys the next level. At the highest level `maxObj` takes its place.
class UpgradeItem final : public TowerUpgraderItem {
public:
    Ref<Label> upgradeText;
    Ref<TowerInfoPopupInGame> infoPopup;
    Ref<Object> maxObj;
    Ref<UpgradeItemLoading> loading;

    void Setup(TowerPoint* point) override;
    void Select() override;
    void Confirm(bool value) override;
    void Action(TowerPoint& point) override;

    bool enoughGold() const;
    void SetState();

private:
    void Start() override;
};

/// Shows the tower's card, below the highest level.
class MaxItem final : public TowerUpgraderItem {
public:
    Ref<TowerInfoPopupInGame> infoPopup;

    void Setup(TowerPoint* point) override;
    void Confirm(bool value) override;
    void Action(TowerPoint& point) override;

    void SetState() const;
};

class SellItem final : public TowerUpgraderItem {
public:
    Ref<Label> costText;

    void Setup(TowerPoint* point) override;
    void Action(TowerPoint& point) override;
};

/// Goes round the target priorities, one with each tap.
class TowerUpgradeChangeTarget final : public Component {
public:
    /// Has a sprite for each `TypeFindTarget`.
    Ref<ImageUI> icon;

    void Setup(TowerPoint& point);
    void SetState() const;
    void ChangeTarget() const;

private:
    Ref<TowerPoint> towerPoint_;
};

/// The handle that moves the rally flag of a barracks. Taking it closes the menu.
class TrooperControlItem final : public ObjectItem {
public:
    void Setup(TowerPoint& point);
    void OnSelect(bool selected) override;
    Object* CreateObject() override;

private:
    void CloseMenu() const;

    Ref<TowerPoint> towerPoint_;
};

}  // namespace hk
