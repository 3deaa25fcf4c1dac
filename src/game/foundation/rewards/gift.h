#pragma once

#include <string>
#include <vector>

#include "game/foundation/state/ids.h"

namespace hk {

class Data;

enum class GiftKind { gem, crystal, exp, keySpin, luckyGrass, battlePassPoint, hero, tower, item };
MemberNames NamesOf(GiftKind);

/// A reward of any kind, as a plain value; make one with `GemGift(30)` and its like. It does not know whether
/// it has been granted: every `Use` grants it again.
struct Gift {
    GiftKind kind = GiftKind::gem;
    /// A hero or a tower ignores it.
    int count = 0;
    // Only the id that goes with the kind is set.
    HeroID heroID = HeroID::none;
    TowerID towerID = TowerID::none;
    ItemID itemID = ItemID::none;

    /// Adds it to the saved state, which posts the matching event.
    void Use() const;
    /// Plays the cue that goes with showing it, if it has one.
    void Ping() const;

    /// The name of the sprite that shows it.
    std::string GetSource() const;
    /// Equal for two gifts that differ in nothing but their count.
    std::string GetGiftType() const;
    /// Boards that sort gifts put the lowest first: the rarest.
    int order() const;

    // A gift's picture and count say it all, so no kind has a text yet.
    std::string GetName() const { return {}; }
    std::string GetDescribe() const { return {}; }

    Gift CloneGift() const { return *this; }
    std::vector<Gift> GetGifts() const { return {*this}; }

    bool operator==(const Gift&) const = default;
};

constexpr Gift GemGift(int count = 0) {
    return {GiftKind::gem, count};
}
constexpr Gift CrystalGift(int count = 0) {
    return {GiftKind::crystal, count};
}
constexpr Gift ExpGift(int count = 0) {
    return {GiftKind::exp, count};
}
constexpr Gift KeySpinGift(int count = 0) {
    return {GiftKind::keySpin, count};
}
constexpr Gift LuckyGrassGift(int count = 0) {
    return {GiftKind::luckyGrass, count};
}
constexpr Gift BattlePassPointGift(int count = 0) {
    return {GiftKind::battlePassPoint, count};
}
constexpr Gift HeroGift(HeroID heroID) {
    return {.kind = GiftKind::hero, .heroID = heroID};
}
constexpr Gift TowerGift(TowerID towerID) {
    return {.kind = GiftKind::tower, .towerID = towerID};
}
constexpr Gift ItemGift(ItemID itemID, int count = 0) {
    return {.kind = GiftKind::item, .count = count, .itemID = itemID};
}

/// An entry of a reward list: a kind of gift, and how much of it.
struct GiftPack {
    Gift gift;
    int count = 0;

    Gift GetGift() const;
};

std::vector<Gift> GetGifts(const std::vector<GiftPack>& giftPacks);

struct ListGiftPack {
    std::vector<GiftPack> giftPacks;
};

/// What each place of a tournament wins.
struct RewardTournament {
    using GiftForTop = ListGiftPack;

    /// First place first.
    std::vector<GiftForTop> rewardTops;
    /// For every later place.
    std::vector<GiftPack> rewardNormal;

    /// `topIndex` counts from 1.
    std::vector<Gift> GetGift(int topIndex) const;
};

/// From {"gift": "gem", "count": 30}, {"gift": "item", "id": "bomb", "count": 2} or {"gift": "hero", "id":
/// "voka"}.
void Read(const Data& data, Gift& gift);
/// From the same as a gift.
void Read(const Data& data, GiftPack& pack);
/// From a list of gifts.
void Read(const Data& data, ListGiftPack& list);
/// From {"rewardTops": [list, …], "rewardNormal": list}.
void Read(const Data& data, RewardTournament& rewards);

}  // namespace hk
