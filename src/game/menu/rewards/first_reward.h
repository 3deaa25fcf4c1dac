#pragma once

#include <string>
#include <vector>

#include "game/foundation/boards/boards.h"
#include "game/foundation/effects/gift_preview.h"

namespace hk {

class Skeleton;
struct TrackEntry;

/// The chest for a player who has come back after a reminder. It is owed only once, so the way out shows only
/// after it has been opened.
class BoardFirstRewarded final : public Component, public IBoard {
public:
    Ref<Skeleton> skeletonGraphic;
    std::string stateAppear = "appear";
    std::string stateIdle = "idle";
    std::string stateOpen = "open";
    Ref<Object> buttonOpen;
    Ref<Object> buttonContinue;
    Ref<RewardsList> rewardsList;
    /// One for each reminder; the last also stands for any later one.
    std::vector<ListGiftPack> listGiftPacks;

    void OnBegin() override;
    void Open();

private:
    void Start() override;
    void OnComplete(const TrackEntry& entry);

    std::vector<Gift> gifts_;
};

void BuildBoardFirstRewarded(Object& root);

}  // namespace hk
