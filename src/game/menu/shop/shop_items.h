#pragma once

#include <vector>

#include "game/foundation/state/game_datas.h"
#include "game/menu/parts/time_left.h"

// The shop's goods. Nothing here takes money: what has no price in crystals is handed over at once.

namespace hk {

class ItemDatabase;

/// Announces the sale that doubles the next pack of crystals. The sale opens when this is first shown, and
/// is over for good after three days or one pack.
class CrystalBannerSale final : public Component {
public:
    Ref<TimeLeft> timeLeft;

    static DateTime timeTarget() { return GameDatas::GetTimeLife(BoardID::bannerSaleCrystal); }
    static bool bought() { return GameDatas::IsBoughtBoard(BoardID::bannerSaleCrystal); }
    static bool IsRunning();

private:
    void OnEnable() override { Setup(); }
    void Start() override;
    void Setup();
};

/// A pack of crystals.
class CrystalShopItem final : public Component {
public:
    Ref<Label> bonusText;
    Ref<Label> bonusOldText;
    int bonus = 0;

    static bool x2Value() { return CrystalBannerSale::IsRunning(); }
    void Buy() { Claim(); }

private:
    void OnEnable() override { Setup(); }
    void Start() override;
    void Setup();
    void Claim();
    int amount() const { return x2Value() ? bonus * 2 : bonus; }
};

/// A pack of gems, for crystals.
class GemShopItem final : public Component {
public:
    Ref<Label> bonusText;
    Ref<Label> bonusExtraText;
    Ref<Label> priceText;
    /// If set, the gems beyond that pack's rate are shown as an extra.
    Ref<GemShopItem> itemBase;
    int price = 0;
    int bonus = 0;

    void Buy();

private:
    void Start() override;
    void Claim();
};

/// One battle item, for crystals.
class ItemShopItem final : public Component {
public:
    Ref<Label> priceText;
    Ref<Label> quantityText;
    Ref<Label> describeText;
    Ref<Image> icon;
    const ItemDatabase* database = nullptr;
    int price = 0;
    int bonus = 1;

    void Buy();

private:
    void Start() override;
    void QuantitySetup();
    void Claim();
};

/// A bundle of battle items.
class ItemPackShopItem final : public Component {
public:
    static constexpr int kCountOfEach = 7;

    std::vector<const ItemDatabase*> databases;
    /// One for each item.
    std::vector<Ref<Image>> images;

    void Buy() { Claim(); }

private:
    void Awake() override;
    void Claim();
};

/// Crystals for a video, `max` times a day.
class VideoShopItem final : public Component {
public:
    Ref<Label> bonusText;
    Ref<Label> videoText;
    Ref<Object> buttonVideo;
    Ref<TimeLeft> timeLeft;
    int bonus = 20;
    int max = 3;

    static int current() { return GameDatas::countVideoShop(); }
    static DateTime timeTarget() { return GameDatas::timeTargetVideoShop(); }
    bool activate() const { return current() < max; }

    void WatchVideo();

private:
    /// Hiding the shop ends the countdown, so every showing sets it up anew.
    void OnEnable() override { Setup(); }
    void Start() override;
    void Setup();
    void Claim();
};

}  // namespace hk
