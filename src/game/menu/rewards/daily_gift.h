#pragma once

#include <vector>

#include "game/foundation/effects/gift_preview.h"
#include "game/menu/parts/hinting_board.h"

namespace hk {

/// One day of the calendar.
class DailyGiftItem final : public Component {
public:
    std::vector<GiftPack> giftPacks;
    Ref<Label> dayText;
    Ref<RewardsList> rewardsList;
    Ref<Object> claimedObj;
    Ref<Object> claimHighlightObj;
    int day = 1;

    /// Whether this is the day that is claimed next.
    bool IsTarget() const;
    bool canClaim() const;
    void Claim();

private:
    /// Midnight may have come while it was hidden.
    void OnEnable() override { Setup(); }
    void Start() override;
    void Setup();
};

/// A week of gifts, one for each day on which the player comes. A missed day is not lost.
class BoardDailyGift final : public HintingBoard, public INotice {
public:
    static constexpr int kDays = 7;

    std::vector<Ref<DailyGiftItem>> items;
    /// The last day with the hero, and the one for a player who has him.
    Ref<Object> day7_type1;
    Ref<Object> day7_type2;

    /// Opens the first day to a new player. Call it once, as the game starts.
    static void Init();

    void OnBegin() override { Setup(); }
    bool HasReward() const;
    bool NoticeActivate() override { return HasReward(); }

private:
    void Start() override;
    void Setup();
};

void BuildBoardDailyGift(Object& root);

}  // namespace hk
