#pragma once

#include <vector>

#include "game/foundation/boards/boards.h"
#include "game/foundation/effects/gift_preview.h"
#include "game/menu/parts/time_left.h"

namespace hk {

/// A ladder of rewards, a video for each step. It starts again from the bottom every eight hours.
class BoardWatchAds final : public Component, public IBoard, public INotice {
public:
    Ref<TimeLeft> timeLeft;

    void OnBegin() override;
    /// Only the first three steps ask for attention.
    bool NoticeActivate() override;
};

/// One step of the ladder, known by its place among its siblings.
class WatchAdsItem final : public Component {
public:
    Ref<Object> lockObj;
    Ref<Object> buttonClaim;
    Ref<Object> claimedObj;
    Ref<RewardsList> rewardsList;
    std::vector<GiftPack> giftPacks;

    int index() const { return object().siblingIndex(); }
    void WatchVideo();
    void Claim();

private:
    void Start() override;
    void Setup();
};

void BuildBoardWatchAds(Object& root);

}  // namespace hk
