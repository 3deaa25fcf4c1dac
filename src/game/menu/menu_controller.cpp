/*
 * Decides which boards open by themselves when the menu starts. The tournament boards and the
 * daily gift are tested independently, so several of them can open; after that, a list of offers
 * and reminders is tried in order until one opens. Functions in that list return true only if they
 * opened something, which is what ends the search. Reminders keep their next permitted time in
 * GameDatas, so their rest outlasts this controller.
 */
#include "game/menu/menu_controller.h"

#include <array>

#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/boards/boards.h"
#include "game/foundation/boards/popups.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_setup.h"
#include "game/menu/feature_buttons.h"
#include "platform/clock.h"

namespace hk {
namespace {

constexpr int kFirstStageWithDailyGift = 5;

/// Something that opens by itself from a stage on, and then keeps quiet for a while.
struct Reminder {
    BoardID id;
    const char* name;
    int fromStage;
    double restMinutes;

    bool IsDue() const {
        // The saved time must already have passed. A reminder shown at 12:00 with a rest of 5
        // minutes becomes due again just after 12:05.
        return GameDatas::StageCurrent() >= fromStage && GameDatas::GetTimePopBoard(id) < platform::Now();
    }
    void Rest() const { GameDatas::SetTimePopBoard(id, platform::Now().AddMinutes(restMinutes)); }
};

constexpr Reminder kBeginer{BoardID::boardBeginer, "BoardBeginer", 4, 5};
constexpr Reminder kBigSale{BoardID::boardBigSale, "BoardBigSale", 1, 5};
constexpr Reminder kHeroPackage{BoardID::boardHeroPackage, "BoardUnlockHeroPackage", 6, 60};
constexpr Reminder kTowerPackage{BoardID::boardTowerPackage, "BoardUnlockTowerPackage", 5, 60};
constexpr Reminder kPremiumPass{BoardID::popupPremiumPass, "PopupUnlockPremiumPass", 3, 90};
constexpr Reminder kRate{BoardID::boardRate, "BoardRate", 6, 60};
constexpr Reminder kAds{BoardID::boardAds, "BoardAds", 6, 30};

// Starts the rest only when the board is opened, so a reminder that is not due keeps its earlier
// time.
bool PopBoard(const Reminder& reminder) {
    if (!reminder.IsDue()) return false;
    Board_UIs::Instance->OpenBoard(reminder.name);
    reminder.Rest();
    return true;
}

/// An offer reminds of itself only while it runs, which it does from the player's first look at it.
bool PopOffer(const Reminder& offer) {
    // PopBoard stands last because it acts as well as tests: it must not open the board or start
    // the rest for an offer that was bought or has run out.
    return !GameDatas::IsBoughtBoard(offer.id) && platform::Now() < GameDatas::GetTimeLife(offer.id) &&
           PopBoard(offer);
}

}  // namespace

void GameMenu_Controller::Start() {
    AudioManager::PlayMusicStatic("menu_sound_track");
    PopIntroduceTournament();
    PopTournament();
    PopDailyGift();
    // The order is the priority. A function further down is not called once an earlier one has
    // opened something, so it changes no state and gets its chance at a later start.
    for (const auto pop : std::array{PopBeginer, PopBigSale, PopHeroPackage, PopTowerPackage, PopPremiumPass,
                                     PopRate, PopFirstReward, PopAds}) {
        if (pop()) break;
    }
}

void GameMenu_Controller::PopIntroduceTournament() {
    if (GameDatas::StageCurrent() < GameDatas::stageUnlockTournament) return;
    if (GameDatas::IsClearTutorial(TutorialID::introduceTournament)) return;
    Board_UIs::Instance->OpenBoard("BoardIntroduceTournament");
    // Marks the introduction as seen, which makes the test above return early at later starts.
    GameDatas::ClearTutorial(TutorialID::introduceTournament);
}

void GameMenu_Controller::PopTournament() {
    if (GameSetup::gameMode == GameMode::tournament) Board_UIs::Instance->OpenBoard("BoardTournament");
}

void GameMenu_Controller::PopDailyGift() {
    if (GameDatas::StageCurrent() < kFirstStageWithDailyGift) return;
    const Object* board = Board_UIs::Instance->object().Find("BoardDailyGift");
    // The board itself tells whether there is something to collect. If it cannot be found, nothing
    // opens.
    if (board && board->Require<INotice>().NoticeActivate()) Board_UIs::Instance->OpenBoard(board->name());
}

bool GameMenu_Controller::PopBeginer() {
    return PopOffer(kBeginer);
}

bool GameMenu_Controller::PopBigSale() {
    // Follows on from the beginner's offer: until that is bought this one stays back, and once it
    // is bought PopBeginer no longer opens anything.
    return GameDatas::IsBoughtBoard(BoardID::boardBeginer) && PopOffer(kBigSale);
}

bool GameMenu_Controller::PopHeroPackage() {
    return PopOffer(kHeroPackage);
}

bool GameMenu_Controller::PopTowerPackage() {
    return PopOffer(kTowerPackage);
}

bool GameMenu_Controller::PopPremiumPass() {
    // Repeats the steps of PopBoard by hand, since this one opens through Popup_UIs and not
    // through Board_UIs.
    if (GameDatas::IsBattlePassElite() || !kPremiumPass.IsDue()) return false;
    Popup_UIs::OpenPopup<IPopup>(kPremiumPass.name);
    kPremiumPass.Rest();
    return true;
}

bool GameMenu_Controller::PopRate() {
    return !GameDatas::IsRated() && PopBoard(kRate);
}

bool GameMenu_Controller::PopFirstReward() {
    if (!GameDatas::hasFirstReward()) return false;
    Board_UIs::Instance->OpenBoard("BoardFirstRewarded");
    // Clears the flag so that the board opens once for each time it is set.
    GameDatas::SetHasFirstReward(false);
    return true;
}

bool GameMenu_Controller::PopAds() {
    const int count = GameDatas::GetCountPopBoard(kAds.id);
    // The count is tested first, because PopBoard would already have opened the board. It goes up
    // only after a real opening, so starts during the rest do not use up the allowance.
    if (count >= ButtonAds::kMostPops || !PopBoard(kAds)) return false;
    GameDatas::SetCountPopBoard(kAds.id, count + 1);
    return true;
}

}  // namespace hk
