#pragma once

#include "game/menu/parts/hinting_board.h"
#include "game/menu/parts/time_left.h"

namespace hk {

/// Lets the player do without videos, for some days or for good, and shows how long that lasts.
class BoardRemoveAds final : public HintingBoard {
public:
    Ref<TimeLeft> timeLeft;
    Ref<Label> describeText;

    void OnBegin() override { Setup(); }

private:
    void Start() override;
    void Setup();
};

/// One choice of the board. While some days are running, only "forever" can be chosen.
class RemoveAdsItem final : public Component {
public:
    static constexpr int kForever = -1;

    Ref<Label> titleText;
    int day = kForever;
    Ref<Button> button;

    bool forever() const { return day == kForever; }
    void Buy() { Claim(); }
    void Setup();

private:
    void Start() override;
    void Claim();
};

/// A single button that removes ads for good, and a mark once they are gone.
class RemoveAds final : public Component {
public:
    Ref<Object> buttonBuy;
    Ref<Object> ownObj;

    void Buy() { Claim(); }

private:
    void Start() override;
    void Setup();
    void Claim();
};

void BuildBoardRemoveAds(Object& root);
kit::Widget<RemoveAds> AddRemoveAds(Object& parent);

}  // namespace hk
