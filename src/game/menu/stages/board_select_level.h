#pragma once

#include <string>
#include <vector>

#include "game/foundation/boards/boards.h"
#include "game/foundation/effects/gift_preview.h"
#include "game/foundation/state/ids.h"

namespace hk {

class ImageUI;

/// A padlock, shown by the `Skeleton` of its object.
class Lock final : public Component {
public:
    std::string stateIdle = "idle";
    std::string stateUnlock = "unlock";

    /// Springs open and fades away.
    void Unlock();

private:
    void OnEnable() override;
    void Start() override;
};

/// One difficulty of the level board. It opens when the one below it has been won.
class LevelItem final : public Component {
public:
    Ref<Object> selectedObj;
    Ref<Object> starObj;
    Ref<Object> lockObj;
    /// Falls off the level that the stage's last star has opened.
    Ref<Lock> openingLock;
    Ref<ImageUI> icon;
    GameLevel gameLevel = GameLevel::normal;
    bool open = false;

    void Setup(int stage);
    void Select();
    void Selected(bool selected) { selectedObj->SetActive(selected); }
};

/// Lets the player choose a stage's difficulty, shows what a victory pays, and starts the battle.
class BoardSelectLevel final : public Component, public IBoard {
public:
    Ref<Label> titleText;
    Ref<Image> mapImage;
    Ref<RewardsList> rewardsList;
    Ref<Object> buttonPlay;
    std::vector<Ref<LevelItem>> levelItems;
    /// The selected one.
    Ref<LevelItem> levelItem;
    int stage = 0;
    std::vector<Gift> gifts;

    void Setup(int shownStage);
    /// A locked level can be selected for a look at its rewards; it does not become the level to be played.
    void SelectLevel(LevelItem& item);
    /// Selects the highest open level.
    void AutoSelectLevel();
    void RewardsSetup(GameLevel level);
    void Play();
};

void BuildBoardSelectLevel(Object& root);

}  // namespace hk
