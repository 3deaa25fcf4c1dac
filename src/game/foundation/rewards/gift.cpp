/*
 * Turns reward data into plain gift values and grants them. The Read overloads fill gifts and
 * packs from catalogue data, GetGift and GetGifts flatten packs into gifts, and Use writes a gift
 * into GameDatas. Hero, tower and item have branches of their own, while the remaining kinds share
 * the kCurrencies table, which pairs a kind with its icon, getter and setter.
 */
#include "game/foundation/rewards/gift.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/catalogue/reading.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/format.h"

namespace hk {
namespace {

/// A kind of gift that adds its count to one saved number.
struct Currency {
    GiftKind kind;
    std::string_view icon;
    int (*get)();
    void (*set)(int);
};

constexpr Currency kCurrencies[] = {
    {GiftKind::gem, "ui/icons/gem", GameDatas::Gem, GameDatas::SetGem},
    {GiftKind::crystal, "ui/icons/crystal", GameDatas::Crystal, GameDatas::SetCrystal},
    {GiftKind::exp, "ui/icons/exp", GameDatas::PlayerExpCurrent, GameDatas::SetPlayerExpCurrent},
    {GiftKind::keySpin, "ui/icons/spin_key", GameDatas::KeySpin, GameDatas::SetKeySpin},
    {GiftKind::luckyGrass, "ui/icons/lucky_grass", GameDatas::LuckyGrass, GameDatas::SetLuckyGrass},
    {GiftKind::battlePassPoint, "ui/icons/pass_point", GameDatas::battlePassPoint,
     GameDatas::SetBattlePassPoint},
};

constexpr GiftKind kRarestFirst[] = {
    GiftKind::hero,    GiftKind::tower,      GiftKind::crystal,         GiftKind::gem, GiftKind::item,
    GiftKind::keySpin, GiftKind::luckyGrass, GiftKind::battlePassPoint, GiftKind::exp};

// The kind has to be in kCurrencies, since the result of find is dereferenced directly. Callers
// come here from the default branch of a switch, so a new kind needs a row in the table or a case
// in those switches.
const Currency& CurrencyOf(GiftKind kind) {
    return *std::ranges::find(kCurrencies, kind, &Currency::kind);
}

/// Reads the id of a hero, tower or item, which has to be in the catalogue.
template <class Id, class Entry>
Id ReadListed(const Data& data, const Entry* (*find)(Id)) {
    const auto id = data.As<Id>();
    if (!find(id)) data.Fail(Format("the catalogue has no \"{0}\"", id));
    return id;
}

/// A saved count and a gift's, held within an `int`: either may come from a backup that anybody wrote.
int Sum(int saved, int count) {
    // The addition is done in 64 bits, so it cannot overflow before the clamp: 2147483647 saved
    // plus 5 gives 2147483652, which is held at 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{saved} + count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

MemberNames NamesOf(GiftKind) {
    // In the order of the enumerators of GiftKind; change the two together.
    static constexpr std::string_view kNames[] = {
        "gem", "crystal", "exp", "keySpin", "luckyGrass", "battlePassPoint", "hero", "tower", "item"};
    return {0, kNames};
}

void Gift::Use() const {
    switch (kind) {
        case GiftKind::hero: return GameDatas::UnlockHero(heroID);
        case GiftKind::tower: return GameDatas::UnlockTower(towerID);
        case GiftKind::item:
            return GameDatas::SetQuantityItem(itemID, Sum(GameDatas::GetQuantityItem(itemID), count));
        default: return CurrencyOf(kind).set(Sum(CurrencyOf(kind).get(), count));
    }
}

void Gift::Ping() const {
    const HeroDatabase* hero = ResourcesData::GetHeroDatabase(heroID);
    if (hero && !hero->voices.empty()) AudioManager::PlaySoundStatic(Random::Pick(hero->voices));
}

std::string Gift::GetSource() const {
    // The id has to be in the catalogue, because the lookups are dereferenced directly. Read
    // checks this for gifts from data; HeroGift, TowerGift and ItemGift do not.
    switch (kind) {
        case GiftKind::hero: return ResourcesData::GetHeroDatabase(heroID)->avatar;
        case GiftKind::tower: return ResourcesData::GetTowerDatabase(towerID)->icon;
        case GiftKind::item: return ResourcesData::GetItemDatabase(itemID)->preview;
        default: return std::string(CurrencyOf(kind).icon);
    }
}

std::string Gift::GetGiftType() const {
    switch (kind) {
        case GiftKind::hero: return Format("{0}{1}", kind, heroID);
        case GiftKind::tower: return Format("{0}{1}", kind, towerID);
        case GiftKind::item: return Format("{0}{1}", kind, itemID);
        default: return ToString(kind);
    }
}

int Gift::order() const {
    // The index in kRarestFirst: hero gives 0, gem 3 and exp 8. A kind absent from the list would
    // give 9 and sort last.
    return static_cast<int>(std::ranges::find(kRarestFirst, kind) - std::begin(kRarestFirst));
}

Gift GiftPack::GetGift() const {
    Gift filled = gift;
    filled.count = count;
    return filled;
}

std::vector<Gift> GetGifts(const std::vector<GiftPack>& giftPacks) {
    std::vector<Gift> gifts;
    for (const GiftPack& pack : giftPacks) gifts.push_back(pack.GetGift());
    return gifts;
}

std::vector<Gift> RewardTournament::GetGift(int topIndex) const {
    // With three entries in rewardTops, place 3 takes index 2 and place 4 takes rewardNormal.
    // Place 0 would become a huge index after the cast, and at would throw.
    if (topIndex > std::ssize(rewardTops)) return GetGifts(rewardNormal);
    return GetGifts(rewardTops.at(static_cast<std::size_t>(topIndex - 1)).giftPacks);
}

void Read(const Data& data, Gift& gift) {
    // Assigning a fresh value clears any id or count left in the target, so a hero or tower ends
    // with count 0.
    gift = {data["gift"].As<GiftKind>()};
    if (gift.kind == GiftKind::hero) {
        gift.heroID = ReadListed(data["id"], ResourcesData::GetHeroDatabase);
    } else if (gift.kind == GiftKind::tower) {
        gift.towerID = ReadListed(data["id"], ResourcesData::GetTowerDatabase);
    } else {
        if (gift.kind == GiftKind::item) gift.itemID = ReadListed(data["id"], ResourcesData::GetItemDatabase);
        data.Field("count", gift.count);
        if (gift.count < 1) data["count"].Fail("must be at least 1");
    }
}

void Read(const Data& data, GiftPack& pack) {
    Read(data, pack.gift);
    // The entry's count is read into the gift, then copied, because GetGift uses the pack's count.
    pack.count = pack.gift.count;
}

void Read(const Data& data, ListGiftPack& list) {
    Read(data, list.giftPacks);
}

void Read(const Data& data, RewardTournament& rewards) {
    data.Field("rewardTops", rewards.rewardTops);
    data.Field("rewardNormal", rewards.rewardNormal);
}

}  // namespace hk
