#pragma once

// The lessons of a battle. Each narrows what the player can touch, shows the gesture, waits for it and puts
// everything back. One that finds nothing to teach ends at once, so that its script goes on.

#include <string>

#include "engine/scene/object.h"
#include "game/foundation/state/ids.h"

namespace hk {

class CharacterTalk;
class DescriptionTutorial;
class Hand;
class TowerBuilderTable;
class TowerUpgraderTable;

/// What the lessons share.
class GuidedStep : public Component {
public:
    Ref<Hand> hand;

protected:
    /// Takes away what earlier taps may have left over the field (a tower's menu, a picked unit), so that
    /// nothing hides what the hand points at or takes the tap meant for it.
    static void ClearTheField();
    static void CloseMenus();
    /// Whether the sources of drags (units in the field, portraits, item slots) take presses. A unit that
    /// stands on a tower's point, as one summoned there, would otherwise take every tap meant for the point.
    static void LetDragSourcesReact(bool value);
    /// Shows a drag of the ally, with no tower's menu nor the item tray to open over it, and waits until it
    /// is sent anywhere or is gone. The hand is left running.
    Routine IEOrder(Ref<Object> ally, Vec2 posTo);

private:
    bool ordered_ = false;
};

class GamePlay_Tutorial_TowerHandle final : public GuidedStep {
public:
    Ref<TowerBuilderTable> builderTable;
    Ref<TowerUpgraderTable> upgraderTable;
    Ref<Object> upgradeObj;
    /// Describes a tower while the build menu is open, so it must leave taps to the menu.
    Ref<CharacterTalk> talk;

    RoutineHandle BuildTower(std::string towerPointName, TowerID towerID, bool showDescription) {
        return StartRoutine(IEBuildTower(std::move(towerPointName), towerID, showDescription));
    }
    RoutineHandle UpgradeTower(std::string towerPointName) {
        return StartRoutine(IEUpgradTower(std::move(towerPointName)));
    }
    RoutineHandle MoveSoldierTo(std::string towerPointName, Vec2 posTo) {
        return StartRoutine(IEMoveSoldierTo(std::move(towerPointName), posTo));
    }

    /// The player pays as usual. Skipped if the point is taken, or the tower cannot be had.
    Routine IEBuildTower(std::string towerPointName, TowerID towerID, bool showDescription);
    /// Stops time, and gives the player the price.
    Routine IEUpgradTower(std::string towerPointName);
    Routine IEMoveSoldierTo(std::string towerPointName, Vec2 posTo);
};

class GamePlay_Tutorial_HeroHandle final : public SceneInstance<GamePlay_Tutorial_HeroHandle, GuidedStep> {
public:
    Ref<DescriptionTutorial> description;

    RoutineHandle MoveTo(int slotIndex, Vec2 posTo) { return StartRoutine(IEMoveTo(slotIndex, posTo)); }
    Routine IEMoveTo(int slotIndex, Vec2 posTo);
    /// Stops time until the hero's skill is used, and shows it cast at the toughest enemy.
    void UseSkill(int slotIndex);

private:
    void Start() override;
};

class GamePlay_Tutorial_ItemHandle final : public GuidedStep {
public:
    RoutineHandle UseItem(ItemID itemID) { return StartRoutine(IEUseItem(itemID)); }
    /// Stops time until the item is used, and shows it dropped on the leading enemy. The item is a gift.
    Routine IEUseItem(ItemID itemID);

private:
    bool used_ = false;
};

class GamePlay_Tutorial_NextWaveHandle final : public GuidedStep {
public:
    RoutineHandle NextWave() { return StartRoutine(IENextWave()); }
    Routine IENextWave();
};

}  // namespace hk
