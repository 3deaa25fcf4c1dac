#pragma once

#include <vector>

#include "game/foundation/effects/gift_preview.h"
#include "game/menu/parts/hinting_board.h"
#include "game/menu/parts/time_left.h"

namespace hk {

/// Shows a bundle of gifts and hands it over with one button. There is no payment.
class OfferBoard : public HintingBoard {
public:
    std::vector<GiftPack> giftPacks;
    Ref<RewardsList> rewardsList;

    void Buy() { Claim(); }
    virtual void Claim() { EffectManager::GiftsPop(GetGifts(giftPacks)); }

protected:
    void Start() override { rewardsList->Setup(GetGifts(giftPacks)); }
};

/// Can be taken again and again.
class BoardItemPackage final : public OfferBoard {};

/// An offer that runs once, for `timeLife` hours from its first opening, and closes when it is taken or over.
class TimedOfferBoard : public OfferBoard {
public:
    Ref<TimeLeft> timeLeft;
    int timeLife = 72;
    /// The offer, if any, whose time starts to run when this one is taken.
    Ref<TimedOfferBoard> followUp;

    void OnBegin() override;
    void Claim() override;

protected:
    explicit TimedOfferBoard(BoardID boardID) : boardID_(boardID) {}

private:
    void OpenWindow() const;

    BoardID boardID_;
};

class BoardBeginer final : public TimedOfferBoard {
public:
    BoardBeginer() : TimedOfferBoard(BoardID::boardBeginer) {}
};

class BoardBigSale final : public TimedOfferBoard {
public:
    BoardBigSale() : TimedOfferBoard(BoardID::boardBigSale) {}
};

/// Its hero greets the player.
class BoardUnlockHeroPackage final : public TimedOfferBoard {
public:
    BoardUnlockHeroPackage() : TimedOfferBoard(BoardID::boardHeroPackage) {}

private:
    void Start() override;
};

class BoardUnlockTowerPackage final : public TimedOfferBoard {
public:
    BoardUnlockTowerPackage() : TimedOfferBoard(BoardID::boardTowerPackage) {}
};

void BuildBoardBeginer(Object& root);
void BuildBoardBigSale(Object& root);
void BuildBoardUnlockHeroPackage(Object& root);
void BuildBoardUnlockTowerPackage(Object& root);
void BuildBoardItemPackage(Object& root);

}  // namespace hk
