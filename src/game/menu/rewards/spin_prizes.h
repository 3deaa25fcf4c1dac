#pragma once

#include "game/foundation/effects/gift_preview.h"

// The two panels beside the wheel.

namespace hk {

class Data;

/// A milestone of spins. They are claimed in the order of their siblings, and the last starts the count anew.
class SpinedRewardItem final : public Component {
public:
    static constexpr int kMilestones = 6;

    GiftPack giftPack;
    Ref<Label> priceText;
    Ref<Slider> progress;
    Ref<Object> hintObj;
    Ref<Object> claimedObj;
    /// In spins.
    int price = 0;
    Ref<GiftPreview> preview;

    int order() const { return object().siblingIndex(); }
    bool claimed() const;
    bool canClaim() const;
    void Buy();

private:
    void Start() override;
    void Setup();
};

/// A gift for lucky grass, as often as the player can pay.
class SpinExchangeItem final : public Component {
public:
    Ref<Label> priceText;
    Ref<Object> hintObj;
    GiftPack giftPack;
    int price = 0;
    Ref<GiftPreview> preview;

    bool canClaim() const;
    void Buy();

private:
    void Start() override;
    void Setup();
};

/// Shows the player's lucky grass in the `Label` of its object.
class LuckyGrass final : public Component {
private:
    void Start() override;
    void Setup();
};

/// Shows the spins counted towards the milestones in the `Label` of its object.
class Spined final : public Component {
private:
    void Start() override;
    void Setup();
};

void AddMilestones(Object& parent, const Data& milestones);
void AddExchange(Object& parent, const Data& offers);

}  // namespace hk
