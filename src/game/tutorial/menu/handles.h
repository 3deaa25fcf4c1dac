#pragma once

// The walks through the menu, one guide for each place. Every `IE` routine has a twin that starts it on the
// guide.

#include "game/menu/lineups/hero_inventory.h"
#include "game/menu/lineups/tower_inventory.h"
#include "game/tutorial/menu/focus.h"

namespace hk {

class BoardProfilePlayer;

class GameMenu_Tutorials_HeroHandle final : public GameMenu_Tutorials {
public:
    Ref<HeroInventory> heroInventory;
    Ref<HeroInventoryItemAddition> addition;
    Ref<Object> buttonTabHeroes;
    Ref<Object> tabHeroes;
    Ref<Object> buttonSelectHero;
    Ref<Object> buttonInfoHero;
    Ref<Object> buttonUpgradeHero;
    Ref<Object> upgradePopup;
    Ref<Object> buttonUpgrade;

    RoutineHandle EquipHero(HeroID heroID) { return StartRoutine(IEEquipHero(heroID)); }
    RoutineHandle UpgradeHero(HeroID heroID) { return StartRoutine(IEUpgradeHero(heroID)); }

    /// The line-up must have a free slot.
    Routine IEEquipHero(HeroID heroID);
    /// Lends the price, so that the level costs the player nothing.
    Routine IEUpgradeHero(HeroID heroID);
};

class GameMenu_Tutorials_TowerHandle final : public GameMenu_Tutorials {
public:
    Ref<TowerInventory> towerInventory;
    Ref<TowerInventoryItemAddition> addition;
    Ref<Object> buttonTabTower;
    Ref<Object> tabTowers;
    Ref<Object> buttonSelectTower;
    Ref<Object> buttonInfoTower;
    Ref<Object> buttonUpgradeTower;
    Ref<Object> buttonExit;

    RoutineHandle UpgradeTower(TowerID towerID) { return StartRoutine(IEUpgradeTower(towerID)); }
    RoutineHandle EquipTower(TowerID towerID) { return StartRoutine(IEEquipTower(towerID)); }

    /// Lends the price, so that the rank costs the player nothing. Only a tower of the line-up has the
    /// button that this points at; any other is skipped.
    Routine IEUpgradeTower(TowerID towerID);
    /// The line-up must have a free slot.
    Routine IEEquipTower(TowerID towerID);
};

class GameMenu_Tutorials_PlayHandle final : public GameMenu_Tutorials {
public:
    Ref<Object> buttonHome;
    Ref<Object> buttonPlay;
    Ref<Object> tabHome;

    RoutineHandle GoHomePage() { return StartRoutine(IEGoHomePage()); }
    RoutineHandle Play(int stage, bool forcePlay) { return StartRoutine(IEPlay(stage, forcePlay)); }

    Routine IEGoHomePage() { return IEOpenTab(buttonHome, tabHome); }
    /// Leads to the stage's level board. With `forcePlay`, its Play is then the only way on.
    Routine IEPlay(int stage, bool forcePlay);
};

class GameMenu_Tutorials_ProfileHandle final : public GameMenu_Tutorials {
public:
    Ref<Object> buttonProfile;
    Ref<BoardProfilePlayer> profile;

    RoutineHandle EditProfile() { return StartRoutine(IEEditProfile()); }
    /// Leads to the profile, and marks its name and its backup.
    Routine IEEditProfile();
};

}  // namespace hk
