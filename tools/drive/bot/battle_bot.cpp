/*
 * Plays a battle as a loop of glances: `PlayUntil` asks `Act` for one action at a time and waits
 * briefly only when there was none. `Act` goes from what blocks the battle to what merely helps
 * it: boards, popups, guides, then the commander's orders, the towers, and last the call for a
 * wave. `Play` and `PlayToLesson` differ only in when they stop the loop and in what they demand
 * afterwards. A battle must already be running, and trouble is reported by throwing.
 */
#include "drive/bot/battle_bot.h"

#include <fmt/core.h>

#include "drive/bot/commander.h"
#include "drive/bot/pupil.h"
#include "drive/bot/screens.h"
#include "engine/core/log.h"
#include "game/battle/state/battle_controller.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/waves/direct.h"
#include "game/battle/waves/spawn_enemies.h"
#include "game/combat/core/attack.h"
#include "game/combat/core/unit_data.h"
#include "game/foundation/boards/boards.h"
#include "game/foundation/boards/popups.h"
#include "game/foundation/time/time_game.h"

namespace hk::drive {

void BattleBot::PlayUntil(const std::function<bool()>& done) {
    constexpr float kGlanceSeconds = 0.25f;
    constexpr double kLongestWaveSeconds = 900;
    if (!GamePlay_Controller::Instance) throw std::runtime_error("there is no battle");

    int wave = 0;
    double deadline = 0;
    while (!GamePlay_Controller::HasEnded() && !done()) {
        // `exchange` stores the current wave and returns the one seen on the last pass, so the two
        // differ just once per wave. That moment renews the deadline, which is therefore a limit
        // for one wave and not for the battle.
        if (std::exchange(wave, GamePlay_Data::Wave()) != GamePlay_Data::Wave()) {
            deadline = Time::realNow() + kLongestWaveSeconds;
            Log::Info("wave {} begins at {:.0f} s with {} lives", wave, Time::now(),
                      GamePlay_Data::Healthy());
        }
        // Measured in real time, so it still runs out if the game's own clock stands still.
        if (Time::realNow() > deadline) {
            std::string where;
            for (const Object* enemy : EnemiesByProgress()) {
                // An enemy may have no attack, or an attack without a target; both are reported as
                // fighting nobody.
                const auto* attack = enemy->Get<Base_Attack>();
                const Object* foe = attack ? attack->target() : nullptr;
                where += fmt::format(" {} at ({:.1f}, {:.1f}) fighting {}", enemy->name(),
                                     enemy->position().x, enemy->position().y, foe ? foe->name() : "nobody");
                if (foe) where += fmt::format(" at ({:.1f}, {:.1f})", foe->position().x, foe->position().y);
                where += fmt::format(" hp {:.0f} of {:.0f}", enemy->Require<IData>().hpCurrent(),
                                     enemy->Require<Base_Data>().hpMax());
                if (foe && foe->Get<IData>())
                    where += fmt::format(" vs {:.0f}", foe->Get<IData>()->hpCurrent());
            }
            throw std::runtime_error(fmt::format("stuck in wave {} with {} enemies alive:{}", wave,
                                                 GamePlay_Data::CountEnemies(), where));
        }
        if (!Act()) player_.Wait(kGlanceSeconds);
    }
}

void BattleBot::PlayToLesson() {
    PlayUntil([] { return CurrentCue() != Cue::none; });
    // `PlayUntil` stops for a cue or for the end of the battle, so the reason has to be checked
    // here.
    if (GamePlay_Controller::HasEnded()) throw std::runtime_error("the battle ended without another lesson");
}

void BattleBot::Play() {
    constexpr float kResultSeconds = 30;
    // The condition never holds, so only the end of the battle stops the loop. The board's
    // `Continue` is then awaited but not tapped, which leaves the result on screen for the caller.
    PlayUntil([] { return false; });
    if (!player_.WaitUntil([] { return Player::TapPoint("Continue").has_value(); }, kResultSeconds)) {
        throw std::runtime_error("the battle ended without a result board");
    }
}

bool BattleBot::Act() {
    // An open board takes the whole turn: if it cannot be answered yet, the result is false and
    // the loop waits, without trying anything behind it. A popup that cannot be dismissed, by
    // contrast, falls through to the guide.
    if (Board_UIs::Instance->IsBoardOpening()) return AnswerScreen();
    if (Popup_UIs::IsPopupOpening() && DismissScreen(player_)) return true;
    if (FollowGuide(player_)) return true;
    // A guide that holds the waves or the clock has more to show.
    if (!GamePlay_SpawnEnemies::Instance->activate || TimeGame::TimeTutorial() == 0) return false;
    if (style_ == Style::full && commander_.Command()) return true;
    if (style_ != Style::idle && towers_.Spend()) return true;
    return DirectManager::IsAction() && player_.TryTap("Direct");
}

bool BattleBot::AnswerScreen() {
    // The first answer that works ends the chain, so a talent is picked before any attempt to
    // dismiss the board.
    return PickTalent(player_) || player_.TryTap("Fight") || DismissScreen(player_);
}

}  // namespace hk::drive
