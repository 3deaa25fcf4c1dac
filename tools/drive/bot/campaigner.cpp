/*
 * Repeats battles and the steps between them until a given stage counts as passed. `PlayThrough`
 * looks at the state afresh on each pass: a running battle goes to `Fight`, anything else to
 * `Advance`, which takes one small step and leaves the rest to later passes. Taps that miss are
 * thus simply tried again. Two limits end a hopeless run with an exception: the real time spent
 * between battles, and the number of defeats in a row.
 */
#include "drive/bot/campaigner.h"

#include <fmt/core.h>

#include "drive/bot/battle_bot.h"
#include "drive/bot/pupil.h"
#include "drive/bot/screens.h"
#include "game/battle/state/battle_controller.h"
#include "game/battle/state/battle_data.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_setup.h"
#include "game/menu/menu.h"
#include "game/tutorial/clear_screen.h"

namespace hk::drive {
namespace {

constexpr float kGlanceSeconds = 0.3f;
constexpr float kCurtainSeconds = 1;

// Tests `Instance` first, since outside a battle there is none. `StartBattle` also waits on this.
bool IsFighting() {
    return GamePlay_Controller::Instance && !GamePlay_Controller::HasEnded();
}

}  // namespace

void Campaigner::PlayThrough(int stage) {
    constexpr double kLongestBreakSeconds = 900;
    if (!Board_UIs::Instance) throw std::runtime_error("the game has not been started");
    if (stage < 1 || stage > GameDatas::StageMax()) throw std::runtime_error("there is no such stage");

    // The scene may be on its way out.
    player_.Wait(kCurtainSeconds);
    // Renewed after each battle, so the limit covers only the time between battles and not their
    // length.
    double lastBattle = Time::realNow();
    while (!GameDatas::IsStagePassed(stage)) {
        if (IsFighting()) {
            Fight();
            lastBattle = Time::realNow();
            continue;
        }
        if (Time::realNow() > lastBattle + kLongestBreakSeconds) {
            throw std::runtime_error("stuck between battles, in " + World::Current().sceneName());
        }
        Advance();
        player_.Wait(kGlanceSeconds);
    }
}

void Campaigner::Fight() {
    constexpr int kMostDefeatsInARow = 8;
    BattleBot(player_, BattleBot::Style::full).Play();
    // Read only after `Play` has returned, when the battle has ended and its result board is up.
    const bool victory = *GamePlay_Controller::Instance->victory();
    fmt::print("stage={} result={} lives={} waves={}/{} seconds={:.0f}\n", GameSetup::stageSelected,
               victory ? "victory" : "defeat", GamePlay_Data::Healthy(), GamePlay_Data::Wave(),
               GamePlay_Data::MaxWave(), GamePlay_Data::TimePlay().TotalSeconds());
    // Brings the line out at once even when the output goes to a file or pipe, where it would
    // otherwise sit in a buffer.
    std::fflush(stdout);

    // A single victory clears the count, so only an unbroken run of defeats throws, at the eighth.
    defeatsInARow_ = victory ? 0 : defeatsInARow_ + 1;
    if (defeatsInARow_ >= kMostDefeatsInARow) {
        throw std::runtime_error(fmt::format("lost {} battles in a row", defeatsInARow_));
    }
}

void Campaigner::Advance() {
    // While a guide leads through a popup, that has no way out but the one that the hand shows.
    if (DismissScreen(player_) || (Menu::Instance && FollowGuide(player_))) return;
    // Whether the tap hits is not checked, as the next pass looks again.
    if (!Menu::Instance) {
        player_.TryTap("Continue");
    } else if (Player::TapPoint("TabHome") && !quartermaster_.DoChore()) {
        // Reached only with the home tab in reach and no chore left to do.
        StartBattle();
    }
}

void Campaigner::StartBattle() {
    player_.Press("TabHome");
    player_.Press("Play");
    if (Popup_UIs::IsPopupOpening("PopupNoticeUpgrade")) player_.Press("PlayAnyway");
    // The outcome is ignored on purpose of the loop: if no battle has begun in time, `PlayThrough`
    // calls `Advance` again.
    player_.WaitUntil(IsFighting, kCurtainSeconds);
}

}  // namespace hk::drive
