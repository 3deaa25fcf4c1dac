#pragma once

#include <vector>

#include "game/foundation/boards/boards.h"
#include "game/foundation/boards/popups.h"
#include "game/foundation/effects/gift_preview.h"
#include "game/menu/parts/time_left.h"

namespace hk {

class BattlePassElement;

/// The season's levels and their rewards. It starts the next season when it finds this one over.
class BoardBattlePass final : public Component, public IBoard, public INotice {
public:
    static constexpr int kLevels = 30;

    Ref<TimeLeft> timeLeft;
    Ref<Label> levelText;
    Ref<Label> progressText;
    Ref<Slider> progress;
    Ref<Object> highlightPremiumPass;
    Ref<Object> lockPremiumPass;
    Ref<Object> popupUnlockPremiumPass;
    std::vector<Ref<Object>> buttonUnlockPremiumPasses;
    /// From level 1 on.
    std::vector<Ref<BattlePassElement>> freeElements;

    void OnBegin() override;
    /// Whether a reached level has a reward left to claim.
    bool NoticeActivate() override;

    void BuyPremiumPass() { popupUnlockPremiumPass->SetActive(true); }
    void PremiumHint() { highlightPremiumPass->SetActive(true); }
    void ScrollToLevel(int level);

private:
    void Start() override;
    void Setup();
};

/// The row of one level, which is its place among its siblings. The next level can be bought, in two taps.
class BattlePassItem final : public Component {
public:
    Ref<Label> levelText;
    Ref<Label> priceUnlockText;
    Ref<Object> unlockLevelObj;
    Ref<Object> lockObj;
    Ref<Object> buttonUnlock;
    Ref<Object> buttonUnlockConfirm;
    /// In crystals.
    int price = 0;

    int level() const { return object().siblingIndex() + 1; }
    bool unlocked() const;

    void UnlockLevel();
    /// The points gathered towards this level are dropped.
    void ConfirmUnlockLevel();

private:
    void OnEnable() override { SetConfirm(false); }
    void Start() override;
    void Setup();
    void SetConfirm(bool confirm);
};

/// A level's free or elite reward.
class BattlePassElement final : public Component {
public:
    Ref<RewardsList> rewardsList;
    Ref<Object> lockObj;
    Ref<Object> claimedObj;
    Ref<Object> highlightObj;
    std::vector<GiftPack> giftPacks;
    bool elite = false;
    Ref<BattlePassItem> battlePassItem;
    Ref<BoardBattlePass> board;

    int level() const { return battlePassItem->level(); }
    bool unlocked() const;
    bool claimed() const;
    bool hasGift() const { return !giftPacks.empty(); }

    void Claim();
    /// For authoring: makes the first gift's count grow with the row.
    void AddGift();

private:
    void Start() override;
    void Setup();
    bool CanClaim() const { return hasGift() && unlocked() && !claimed(); }
};

/// Shows what kinds of reward the elite track holds, and turns it on for the season.
class PopupUnlockPremiumPass final : public Component, public IPopup {
public:
    Ref<RewardsList> rewardsList;
    std::vector<Ref<BattlePassElement>> elites;

    void Buy() { Claim(); }

private:
    void Start() override;
    void Claim();
};

void BuildBoardBattlePass(Object& root);
/// Also ties the popup and the board together.
void BuildPopupUnlockPremiumPass(Object& root, BoardBattlePass& board);

}  // namespace hk
