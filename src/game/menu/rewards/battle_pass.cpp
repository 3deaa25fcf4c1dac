/*
 * Runs the season board: its progress, the rows of levels, their free and elite rewards, and the
 * popup that turns the elite track on. The state lives in `GameDatas`; the components write to it
 * and redraw from it in their `Setup` methods, which listen for changes of level, points and
 * track. An element asks its row whether the level is reached, and the row takes its level from
 * its place among its siblings. The board's `Setup` also replaces a season that is over, so it
 * runs before anything else on opening.
 */
#include "game/menu/rewards/battle_pass.h"

#include <algorithm>

#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/popups/game_notice.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_purchaser.h"
#include "game/foundation/text/format.h"
#include "game/foundation/time/deadline.h"
#include "game/foundation/widgets/scroll_rect_fixed.h"
#include "game/menu/parts/prize_widgets.h"

namespace hk {
namespace {

/// On how many of its first openings the board offers the elite track unasked.
constexpr int kEliteOffers = 3;

// `setup` gets called for either change and must therefore redraw from the stored state, whichever
// of the two it was.
template <class Owner>
void FollowLevelAndTrack(Owner& owner, void (Owner::*setup)()) {
    EventDispatcher::AddEvent(EventID::BattlePassEliteChanged, owner, setup);
    EventDispatcher::AddEvent(EventID::BattlePassLevelChanged, owner, setup);
}

}  // namespace

void BoardBattlePass::Start() {
    FollowLevelAndTrack(*this, &BoardBattlePass::Setup);
    EventDispatcher::AddEvent(EventID::BattlePassPointChanged, *this, &BoardBattlePass::Setup);
}

void BoardBattlePass::OnBegin() {
    Setup();
    const int offers = GameDatas::GetCountPopBoard(BoardID::boardUnlockPremiumPass);
    // Stored counts of 0, 1 and 2 bring up the offer, and 3 ends it. An owner of the pass returns
    // here without using up an offer.
    if (GameDatas::IsBattlePassElite() || offers >= kEliteOffers) return;
    BuyPremiumPass();
    GameDatas::SetCountPopBoard(BoardID::boardUnlockPremiumPass, offers + 1);
}

void BoardBattlePass::Setup() {
    // Must precede `CountTo`, which runs its callback at once for an end that has passed and would
    // lead straight back here. This relies on the reset moving the end into the future.
    if (HasPassed(GameDatas::timeBattlePass())) GameDatas::ResetBattlePass();
    timeLeft->CountTo(GameDatas::timeBattlePass(), [this] { Setup(); });

    const bool elite = GameDatas::IsBattlePassElite();
    for (Object* button : buttonUnlockPremiumPasses) button->SetActive(!elite);
    lockPremiumPass->SetActive(!elite);

    const int level = GameDatas::BattlePassLevel();
    const int points = GameDatas::battlePassPoint();
    // The points count towards the next level only, so at level 4 this is the price of level 5. It
    // is a divisor below and must not be 0.
    const int need = GameDatas::GetBattlePassPointForLevel(level + 1);
    levelText->SetText(ToString(level));
    progressText->SetText(Format("{0}/{1}", points, need));
    progress->SetValue(static_cast<float>(points) / static_cast<float>(need));
    ScrollToLevel(level);
}

void BoardBattlePass::ScrollToLevel(int level) {
    // Level 1 gives 1 and level 30 gives 0, with level 15 at 1 - 14/29, about 0.52. The clamp
    // catches levels outside that range: level 0 would give 1.03.
    const float height = Clamp01(1 - static_cast<float>(level - 1) / (kLevels - 1));
    object().GetInChildren<ScrollRectFixed>()->SetPosition({0, height}, 0);
}

bool BoardBattlePass::NoticeActivate() {
    // Levels start at 1 and indices at 0. The cap keeps a level beyond the last row from reading
    // past the end of `freeElements`.
    const int reached = std::min(GameDatas::BattlePassLevel(), static_cast<int>(freeElements.size()));
    for (int level = 1; level <= reached; ++level) {
        if (freeElements[level - 1]->hasGift() && !GameDatas::GetBattlePassFreeClaimed(level)) return true;
        // No `hasGift` here, unlike for the free track: the builder rejects a level without an
        // elite reward.
        if (GameDatas::IsBattlePassElite() && !GameDatas::GetBattlePassEliteClaimed(level)) return true;
    }
    return false;
}

bool BattlePassItem::unlocked() const {
    return GameDatas::BattlePassLevel() >= level();
}

void BattlePassItem::Start() {
    FollowLevelAndTrack(*this, &BattlePassItem::Setup);
    Setup();
}

void BattlePassItem::Setup() {
    levelText->SetText(ToString(level()));
    priceUnlockText->SetText(CrystalPrice(price));
    lockObj->SetActive(!unlocked());
    // Just the row after the reached level offers the purchase: at level 4, that is row 5.
    unlockLevelObj->SetActive(level() == GameDatas::BattlePassLevel() + 1);
}

// Shows one button or the other, never both. `OnEnable` passes false, so a first tap is forgotten
// once the row has been disabled.
void BattlePassItem::SetConfirm(bool confirm) {
    buttonUnlockConfirm->SetActive(confirm);
    buttonUnlock->SetActive(!confirm);
}

void BattlePassItem::UnlockLevel() {
    if (GameDatas::Crystal() < price) return GameNotice::PushNoticeNotEnoughCrystal();
    SetConfirm(true);
}

void BattlePassItem::ConfirmUnlockLevel() {
    GamePurchaser::UseCrystal(price, [this] {
        // The points go first, so that whatever redraws on the new level finds 0 and not the
        // points of the old one.
        GameDatas::SetBattlePassPoint(0);
        GameDatas::SetBattlePassLevel(level());
        AudioManager::PlaySoundStatic("claim");
    });
}

bool BattlePassElement::unlocked() const {
    return battlePassItem->unlocked() && (!elite || GameDatas::IsBattlePassElite());
}

bool BattlePassElement::claimed() const {
    return elite ? GameDatas::GetBattlePassEliteClaimed(level())
                 : GameDatas::GetBattlePassFreeClaimed(level());
}

void BattlePassElement::Start() {
    FollowLevelAndTrack(*this, &BattlePassElement::Setup);
    // Drawn once, so `giftPacks` must be filled before `Start`; `Setup` only switches the marks.
    rewardsList->Setup(GetGifts(giftPacks));
    Setup();
}

void BattlePassElement::Setup() {
    lockObj->SetActive(!unlocked());
    highlightObj->SetActive(CanClaim());
    claimedObj->SetActive(claimed());
}

void BattlePassElement::Claim() {
    // A reached row with a locked reward can only be the elite one without the pass, which earns a
    // hint. A row not yet reached falls through to the next check and does nothing.
    if (battlePassItem->unlocked() && !unlocked()) return board->PremiumHint();
    if (!CanClaim()) return;
    EffectManager::GiftsPop(GetGifts(giftPacks));
    (elite ? GameDatas::SetBattlePassEliteClaimed : GameDatas::SetBattlePassFreeClaimed)(level(), true);
    // The element listens for level and track but not for claims, so it redraws itself.
    Setup();
}

void BattlePassElement::AddGift() {
    constexpr int kFirstCount = 50;
    constexpr int kCountPerRow = 20;
    // Row 1 gets 50, row 2 gets 70 and row 30 gets 630. Without a gift, `at` throws.
    giftPacks.at(0).count = kFirstCount + kCountPerRow * (level() - 1);
}

void PopupUnlockPremiumPass::Start() {
    std::vector<Gift> kinds;
    for (const BattlePassElement* cell : elites) {
        for (const GiftPack& pack : cell->giftPacks) {
            Gift kind = pack.gift.CloneGift();
            kind.count = 0;
            // The first gift of each type is kept, so gold, gems, gold yields two kinds. The count
            // is zeroed on the clone, which leaves the packs as they are.
            if (std::ranges::count(kinds, kind.GetGiftType(), &Gift::GetGiftType) == 0) kinds.push_back(kind);
        }
    }
    std::ranges::stable_sort(kinds, {}, &Gift::order);
    rewardsList->Setup(kinds);
}

void PopupUnlockPremiumPass::Claim() {
    // Set before the board opens, since its `OnBegin` may bring this popup up again while the
    // track is off.
    GameDatas::SetIsBattlePassElite(true);
    AudioManager::PlaySoundStatic("claim");
    object().SetActive(false);
    Board_UIs::Instance->OpenBoard("BoardBattlePass");
}

}  // namespace hk
