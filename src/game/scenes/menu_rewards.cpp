/*
 * Adds the menu's shop, reward, offer and introduction boards, and ties them to the buttons that
 * open them. The link is the board's name: a board called "BoardQuest" belongs to the button
 * "OpenBoardQuest", which must be in the HUD already. `AddFeature` uses it for hints on closing
 * and `AddNotice` for the red dots, which listen to the events listed with each board.
 * `StartRewardClocks` stands apart and needs no menu.
 */
#include "game/scenes/menu_rewards.h"

#include "game/menu/feature_buttons.h"
#include "game/menu/introductions.h"
#include "game/menu/offers/offer_boards.h"
#include "game/menu/offers/promotion.h"
#include "game/menu/offers/rate.h"
#include "game/menu/offers/remove_ads.h"
#include "game/menu/quests/board_quest.h"
#include "game/menu/rewards/battle_pass.h"
#include "game/menu/rewards/daily_gift.h"
#include "game/menu/rewards/first_reward.h"
#include "game/menu/rewards/lucky_spin.h"
#include "game/menu/rewards/video_ladder.h"
#include "game/menu/shop/shop.h"
#include "game/scenes/menu_scene.h"

namespace hk {
namespace {

using enum EventID;

/// Adds a board, and shows it its button if it points at that on closing.
Object& AddFeature(const MenuScene& scene, std::string name, const Builder& build) {
    Object& board = scene.AddBoard(std::move(name), build);
    // A board without a `HintingBoard` is never asked for its button here; one that has it makes
    // `ButtonOf` throw if the button is missing. `name` was moved from above, so the name is read
    // back from the board.
    if (auto* hinting = board.Get<HintingBoard>()) hinting->posHint = scene.ButtonOf(board.name());
    return board;
}

void AddShop(const MenuScene& scene) {
    scene.AddBoard("BoardShop", BuildBoardShop);
    // The dot belongs on the shop's tab icon and follows the shop's page, not the board, so it
    // cannot go through `AddNotice`, which looks for an "Open" button.
    AddNoticeNode(scene.menu.menuUIs[MenuTab::kShop]->object(), *scene.menu.tabs[MenuTab::kShop],
                  {CountVideoShopChanged});
}

void AddBattlePass(const MenuScene& scene) {
    Object& board = scene.AddBoard("BoardBattlePass", BuildBoardBattlePass);
    // Capturing `board` by reference works because `AddPopup` runs the builder before it returns.
    // The board must come first, as the popup is built around its `BoardBattlePass`.
    scene.AddPopup("PopupUnlockPremiumPass", [&](Object& root) {
        BuildPopupUnlockPremiumPass(root, board.Require<BoardBattlePass>());
    });
    scene.AddNotice(board, {BattlePassLevelChanged, BattlePassEliteChanged, BattlePassClaimedChanged});
}

void AddEverydayRewards(const MenuScene& scene) {
    scene.AddNotice(AddFeature(scene, "BoardDailyGift", BuildBoardDailyGift), {DayClaimDailyGiftChanged});
    scene.AddNotice(AddFeature(scene, "BoardLuckySpin", BuildBoardLuckySpin),
                    {CountSpinChanged, KeySpinChanged});
    scene.AddNotice(AddFeature(scene, "BoardWatchAds", BuildBoardWatchAds), {IndexWatchVideoChanged});
    scene.AddNotice(AddFeature(scene, "BoardQuest", BuildBoardQuest),
                    {QuestItemChanged, CrystalChanged, HeroUnlocked, TowerUnlocked});
    // Added plainly: it gets no dot, and no button to point at on closing.
    scene.AddBoard("BoardFirstRewarded", BuildBoardFirstRewarded);
}

void AddOffers(const MenuScene& scene) {
    auto& starter = AddFeature(scene, "BoardBeginer", BuildBoardBeginer).Require<TimedOfferBoard>();
    // Both boards must carry a `TimedOfferBoard`, since `Require` is used on each.
    starter.followUp = AddFeature(scene, "BoardBigSale", BuildBoardBigSale).Require<TimedOfferBoard>();
    AddFeature(scene, "BoardUnlockHeroPackage", BuildBoardUnlockHeroPackage);
    AddFeature(scene, "BoardUnlockTowerPackage", BuildBoardUnlockTowerPackage);
    AddFeature(scene, "BoardItemPackage", BuildBoardItemPackage);
    AddFeature(scene, "BoardRemoveAds", BuildBoardRemoveAds);
    AddFeature(scene, "BoardRate", BuildBoardRate);
    scene.AddBoard("BoardFeedback", BuildBoardFeedback);
    AddFeature(scene, "BoardAds", BuildBoardAds);
}

void AddIntroductions(const MenuScene& scene) {
    scene.AddBoard("BoardIntroduceHero", BuildBoardIntroduceHero);
    scene.AddBoard("BoardIntroduceTower", BuildBoardIntroduceTower);
    // Points at the tournament's button and not at one of its own, so `AddFeature` would not do.
    // Only the button has to exist; "BoardTournament" itself is added later.
    scene.AddBoard("BoardIntroduceTournament", BuildBoardIntroduceTournament)
        .Require<HintingBoard>()
        .posHint = scene.ButtonOf("BoardTournament");
}

}  // namespace

void AddRewardScreens(const MenuScene& scene) {
    // Checked again whenever the menu is built, before the quest board and its dot exist, as well
    // as once at start-up.
    BoardQuest::CheckQuests();
    AddShop(scene);
    AddBattlePass(scene);
    AddEverydayRewards(scene);
    AddOffers(scene);
    AddIntroductions(scene);
}

void StartRewardClocks() {
    BoardDailyGift::Init();
    BoardLuckySpin::ResetSpin();
    BoardQuest::CheckQuests();
}

}  // namespace hk
