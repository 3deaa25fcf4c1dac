/*
 * Runs the cards of the shop: each writes its own labels, and a purchase goes from Buy or
 * WatchVideo to Claim, which hands over the goods. Priced goods reach Claim through GamePurchaser
 * and the daily crystals through a rewarded video, while crystal packs and bundles go there
 * directly. Deadlines, counts and the mark of a used sale live in GameDatas, not in the cards.
 * Cards listen to EventDispatcher and set themselves up again from that saved state, so they need
 * no references to one another for it.
 */
#include "game/menu/shop/shop_items.h"

#include <algorithm>
#include <cctype>

#include "game/foundation/ads/watch_ads.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/catalogue/item_database.h"
#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/services/game_analytics.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_purchaser.h"
#include "game/foundation/text/text.h"
#include "game/foundation/time/deadline.h"
#include "game/foundation/util/game_extension.h"
#include "game/menu/parts/prize_widgets.h"

namespace hk {
namespace {

constexpr BoardID kSale = BoardID::bannerSaleCrystal;
constexpr double kSaleDays = 3;

void LogPurchase(const Object& entry) {
    std::string id = entry.name();
    // Letters pass through as unsigned char because std::tolower is undefined for negative values.
    std::ranges::transform(id, id.begin(), [](unsigned char letter) { return std::tolower(letter); });
    GameAnalytics::LogEventPurchaser(id);
}

void GiveCrystals(int count, Object& from) {
    CrystalGift(count).Use();
    EffectManager::CrystalPop(from);
}

}  // namespace

// The banner and the packs both ask here, so the announcement and the doubled amount follow one
// rule.
bool CrystalBannerSale::IsRunning() {
    return !HasPassed(timeTarget()) && !bought();
}

void CrystalBannerSale::Start() {
    EventDispatcher::AddEvent(EventID::BoughtBoardChanged, *this, &CrystalBannerSale::Setup);
}

void CrystalBannerSale::Setup() {
    // A zero deadline means that the sale has not been opened yet. The first showing sets it, say
    // from Monday noon to Thursday noon, and later showings leave it alone. This must precede
    // IsRunning, which reads the deadline.
    if (timeTarget().IsZero()) GameDatas::SetTimeLife(kSale, platform::Now().AddDays(kSaleDays));
    if (!IsRunning()) return object().SetActive(false);
    timeLeft->CountTo(timeTarget(), [this] {
        // Or the packs would go on promising twice what they give.
        EventDispatcher::PostEvent(EventID::TimeLifeBoardChanged, kSale);
        Setup();
    });
}

void CrystalShopItem::Start() {
    EventDispatcher::AddEvent(EventID::BoughtBoardChanged, *this, &CrystalShopItem::Setup);
    EventDispatcher::AddEvent(EventID::TimeLifeBoardChanged, *this, &CrystalShopItem::Setup);
    // OnEnable may have run before the banner opened the sale, so the amounts are worked out once
    // more.
    Setup();
}

// A pack of 100 shows 200 beside a struck-out 100 during the sale, and a plain 100 otherwise.
void CrystalShopItem::Setup() {
    bonusText->SetText(ToString(amount()));
    bonusOldText->SetText(ToString(bonus));
    bonusOldText->object().SetActive(x2Value());
}

// The crystals must be given before the sale is marked as used: after that, amount() would no
// longer be doubled.
void CrystalShopItem::Claim() {
    GiveCrystals(amount(), object());
    GameDatas::SetBoughtBoard(kSale);
}

// Splits the bonus into what the first pack's rate would give and the rest. If that pack gives 50
// gems for 100 crystals, one with 300 for 500 shows 500 / 100 * 50 = 250 and "(+50)". The cast
// drops fractions, which end up in the extra, so the two numbers still add up to the bonus.
void GemShopItem::Start() {
    const int base = itemBase
                         ? static_cast<int>(static_cast<float>(price) / static_cast<float>(itemBase->price) *
                                            static_cast<float>(itemBase->bonus))
                         : bonus;
    bonusText->SetText(ToString(base));
    bonusExtraText->SetText(itemBase ? Format("(+{0})", bonus - base) : "");
    priceText->SetText(CrystalPrice(price));
}

void GemShopItem::Buy() {
    GamePurchaser::UseCrystal(price, [this] { Claim(); });
}

void GemShopItem::Claim() {
    GemGift(bonus).Use();
    EffectManager::GemPop(object());
    LogPurchase(object());
}

void ItemShopItem::Start() {
    priceText->SetText(CrystalPrice(price));
    describeText->SetText(database->describe());
    icon->SetSprite(database->preview);
    icon->SetNativeSize();
    // The event reports later changes, so the first text has to be written here.
    QuantitySetup();
    EventDispatcher::AddEvent(EventID::ItemQuantityChanged, *this, &ItemShopItem::QuantitySetup);
}

void ItemShopItem::QuantitySetup() {
    constexpr Color kGreen{0, 1, 0, 1};
    quantityText->SetText(
        Format("{0}: {1}", Text("own"), GameExtension::ToColor(database->quantity(), kGreen)));
}

void ItemShopItem::Buy() {
    GamePurchaser::UseCrystal(price, [this] { Claim(); });
}

void ItemShopItem::Claim() {
    database->SetQuantity(database->quantity() + bonus);
    AudioManager::PlaySoundStatic("claim");
    LogPurchase(object());
}

// at() throws if there are fewer images than items, so a mismatch shows up at once.
void ItemPackShopItem::Awake() {
    for (std::size_t i = 0; i < databases.size(); ++i) images.at(i)->SetSprite(databases[i]->avatar);
}

void ItemPackShopItem::Claim() {
    // The quantity is read anew for each entry, so an item listed twice gets 7 two times over.
    for (const ItemDatabase* item : databases) item->SetQuantity(item->quantity() + kCountOfEach);
    AudioManager::PlaySoundStatic("claim");
    LogPurchase(object());
}

void VideoShopItem::Start() {
    EventDispatcher::AddEvent(EventID::CountVideoShopChanged, *this, &VideoShopItem::Setup);
}

void VideoShopItem::Setup() {
    // A new day is settled before anything reads the count. The deadline is moved first: should
    // setting the count bring Setup back through its event, that call finds the new deadline and
    // skips this block.
    if (HasPassed(timeTarget())) {
        GameDatas::SetTimeTargetVideoShop(NextMidnight());
        GameDatas::SetCountVideoShop(0);
    }
    bonusText->SetText(ToString(bonus));
    // Shows what is left, not what was used: one video watched out of three gives "(2/3)".
    videoText->SetText(Format("{0} {1} ({2}/{3})", TextIcon::video, Text("free"), max - current(), max));
    buttonVideo->SetActive(activate());
    timeLeft->object().SetActive(!activate());
    if (!activate()) timeLeft->CountTo(timeTarget(), [this] { Setup(); });
}

void VideoShopItem::WatchVideo() {
    // The reward waits for the video's callback, and Guarded ties that callback to this component,
    // since the card may be gone by then.
    if (activate()) WatchAds::WatchRewardedVideo(Guarded(*this, [this] { Claim(); }));
}

void VideoShopItem::Claim() {
    GiveCrystals(bonus, object());
    GameDatas::SetCountVideoShop(current() + 1);
}

}  // namespace hk
