#pragma once

#include <string>
#include <vector>

#include "game/foundation/effects/gift_preview.h"

namespace hk {

class Skeleton;

/// One chest of the strip. Chests open strictly in the order of their places among their siblings.
class StageRewardItem final : public Component {
public:
    Ref<Label> waveText;
    Ref<Label> stageText;
    Ref<RewardsList> rewardsList;
    /// The bubble that shows what it holds.
    Ref<Object> rewardObj;
    Ref<Skeleton> skeletonGraphic;
    Ref<Object> body;
    Ref<Object> glowObj;
    /// The stretch of track that leads to it, lit once the player has come this far.
    Ref<Object> reachedObj;
    std::string stateIdle = "ready";
    std::string stateOpen = "emptied";
    std::string stateLock = "locked";

    std::vector<Gift> gifts;
    int stage = 0;
    int wave = 0;

    void Setup(int ofStage, int atWave);
    void SetState();
    /// Opens it if it can be claimed, and otherwise shows what it holds.
    void Claim();
    void ShowReward();

    bool claimed() const;
    bool canClaim() const;

private:
    void Start() override;
    void Update() override;
    bool reached() const;
};

/// The strip of chests, two for each stage. It keeps the next one to be claimed in its middle.
class StageRewards final : public Component {
public:
    const Template* rewardSource = nullptr;
    Ref<Object> rewardParent;
    std::vector<Ref<StageRewardItem>> stageRewardItems;

    StageRewardItem& GetItem(int index) const { return *stageRewardItems.at(index); }

private:
    void Start() override;
    void OnEnable() override { SetView(); }
    void AddChest(int stage, int wave);
    void SetView();
    Routine IESetView();
};

/// The chests are named "Chest0" and so on.
kit::Widget<StageRewards> AddStageRewards(Object& parent);

}  // namespace hk
