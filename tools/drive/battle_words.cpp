// Words that enter a battle and read its state.

#include <fmt/format.h>

#include "drive/bot/battle_bot.h"
#include "drive/script.h"
#include "engine/animation/skeleton.h"
#include "game/battle/state/battle_controller.h"
#include "game/battle/state/battle_data.h"
#include "game/battle/talents/talent.h"
#include "game/battle/talents/talent_board.h"
#include "game/battle/towers/tower_point.h"
#include "game/combat/core/affect.h"
#include "game/combat/core/unit_data.h"
#include "game/combat/towers/tower_level.h"
#include "game/foundation/catalogue/tower_database.h"
#include "game/foundation/draw_order.h"
#include "game/foundation/state/game_setup.h"
#include "game/foundation/widgets/cameras.h"

namespace hk::drive {
namespace {

// Uses the same `free` test as `Army`, so the number matches the entries listed there.
int CountTowers() {
    return static_cast<int>(
        std::ranges::count(TowerPointManager::GetTowerPoints(), false, &TowerPoint::free));
}

/// Each standing tower's kind and level, like "archer12,cannon3".
std::string Army() {
    // The entries keep the order of `GetTowerPoints`, and with no tower standing the text is
    // empty.
    std::string army;
    for (const TowerPoint* point : TowerPointManager::GetTowerPoints()) {
        // A free point is passed over before `database()` and `data()` are dereferenced.
        if (point->free()) continue;
        army += fmt::format("{}{}{}", army.empty() ? "" : ",", Name(point->database()->towerID),
                            point->data()->Level());
    }
    return army;
}

// The full style has no name here: `autoplay` takes it when it is given no argument. An unknown
// name throws instead of falling back to a default.
BattleBot::Style StyleNamed(std::string_view name) {
    if (name == "idle") return BattleBot::Style::idle;
    if (name == "towers") return BattleBot::Style::towers;
    throw std::runtime_error("the style must be idle or towers");
}

// `victory()` can be empty, which is neither outcome, so that is tested before the value is read.
std::string Result() {
    const auto victory = GamePlay_Controller::Instance->victory();
    return !victory ? "none" : *victory ? "victory" : "defeat";
}

/// A hash of the battle's numbers, and of every unit's exact place and health.
std::string Digest() {
    std::string state = fmt::format("{} {} {} {}", GamePlay_Data::Gold(), GamePlay_Data::Healthy(),
                                    GamePlay_Data::Wave(), GamePlay_Data::CountEnemies());
    for (const Base_Data* unit : World::Current().scene().GetAllInChildren<Base_Data>()) {
        if (!unit->activeAndEnabled()) continue;
        // `{:a}` writes a float in hexadecimal without rounding, so a difference in the last bit
        // still changes the text that is hashed. The units go in as the scene lists them, so the
        // same units in another order give another text too.
        state += fmt::format(" {} {:a} {:a} {:a}", unit->object().name(), unit->position().x,
                             unit->position().y, unit->hpCurrent());
    }
    // What `std::hash` returns is up to the standard library, so digests can be compared only
    // where the same library made them. The padding keeps them at 16 digits.
    return fmt::format("{:016x}", std::hash<std::string>{}(state));
}

/// The sum of `read` over the enemies that are alive.
template <class Part>
float SumOverEnemies(float (Part::*read)() const) {
    // `Part` is deduced from the member pointer, so a caller picks the component just by naming
    // the function to read. With no enemies the sum is 0.
    float sum = 0;
    for (const Object* enemy : EnemiesByProgress()) sum += (enemy->Require<Part>().*read)();
    return sum;
}

/// Pays for new deals until the talent comes up, and picks it.
void RollFor(Player& player, TalentID talentID) {
    constexpr float kDealSeconds = 0.7f;
    const auto& board = Board_UIs::Instance->GetBoard(BoardSelectTalent::kName).Require<BoardSelectTalent>();
    // The deal already on the table is looked at first, so a talent that is there costs no roll.
    // Another round follows only if both `Roll` and `RollConfirm` could be tapped; when either
    // could not, the loop ends and the search fails.
    do {
        player.Wait(kDealSeconds);
        for (const TalentItem* card : board.talentItems) {
            // `database()` can be null, so it is tested before the talent is read.
            if (card->database() && card->database()->talentID == talentID &&
                player.TryTap(card->object().child(0)))
                return;
        }
    } while (player.TryTap("Roll") && player.TryTap("RollConfirm"));
    throw std::runtime_error("the talent is not on offer, and there is no new deal to be had");
}

}  // namespace

// The callbacks registered here run later, when the script names them. The commands hold a
// reference to `player`, which therefore has to outlive them.
void AddBattleWords(Script& script, Player& player) {
    script.AddCommand("battle STAGE LEVEL", [&](const Arguments& args) {
        // The level is checked before any field of `GameSetup` is written, so an unknown one
        // leaves the previous setup as it was.
        const auto level = MemberNamed<GameLevel>(args[1]);
        if (!level) throw std::runtime_error("the level must be normal, hard or veryHard");
        GameSetup::stageSelected = static_cast<int>(ToNumber(args[0]));
        GameSetup::gameMode = GameMode::normal;
        GameSetup::gameLevel = *level;
        player.Enter("GamePlay");
    });
    script.AddCommand("tournament STAGE", [&](const Arguments& args) {
        GameSetup::stageSelected = static_cast<int>(ToNumber(args[0]));
        GameSetup::gameMode = GameMode::tournament;
        // Set explicitly because `GameSetup` is shared: otherwise the level of an earlier `battle`
        // command would carry over.
        GameSetup::gameLevel = GameLevel::normal;
        player.Enter("GamePlay");
    });
    script.AddCommand("autoplay [STYLE]", [&](const Arguments& args) {
        // Holds the script until the result board is up, and throws if the battle gets stuck.
        BattleBot(player, args.empty() ? BattleBot::Style::full : StyleNamed(args[0])).Play();
    });

    // For looking at many units side by side: each rig at its own size times SCALE, in rows from the top of
    // the field. A rig may be followed by @ and a skin.
    script.AddCommand("parade SCALE CLIP RIG...", [&](const Arguments& args) {
        constexpr float kFieldWidth = 10.5f;
        constexpr Vec2 kStep{2.1f, -2.4f};
        const auto scale = static_cast<float>(ToNumber(args[0]));
        // At scale 1 this is 10.5 / 2.1 = 5 columns, at scale 2 it is 2.5, cut to 2. A very large
        // scale would give 0, and the division by `columns` below needs at least 1.
        const int columns = std::max(1, static_cast<int>(kFieldWidth / (kStep.x * scale)));
        // Centres a full row on x = 0: 5 columns at scale 1 start at -2.1 * 4 / 2 = -4.2 and end
        // at 4.2.
        const Vec2 first{-kStep.x * scale * static_cast<float>(columns - 1) / 2, 6.6f};
        for (std::size_t i = 2; i < args.size(); ++i) {
            // Without an @, `find` gives `npos`, and `substr(0, npos)` takes the whole argument as
            // the rig.
            const std::size_t at = args[i].find('@');
            const std::string rig = args[i].substr(0, at);
            const std::string skin = at == std::string::npos ? "" : args[i].substr(at + 1);
            // Scale and clip come first, so places count from argument 2. With 5 columns, place 7
            // is row 1, column 2; at scale 1 that is x = -4.2 + 2 * 2.1 = 0 and y = 6.6 - 2.4 =
            // 4.2.
            const int place = static_cast<int>(i - 2);
            const int row = place / columns, column = place % columns;
            Object& unit = World::Current().scene().AddChild("Parade_" + rig);
            unit.transform().SetPosition(
                first + kStep * scale * Vec2{static_cast<float>(column), static_cast<float>(row)});
            unit.transform().SetLocalScale(scale);
            auto& skeleton = unit.Add<Skeleton>(rig, DrawOrder::kUnit);
            if (!skin.empty()) skeleton.SetSkin(skin);
            // What has no such clip, like a landmark that never walks, shows its idle.
            skeleton.SetAnimation(skeleton.rig().FindClip(args[1]) ? args[1] : "idle", 0, true);
        }
        player.Wait(0);
    });
    script.AddCommand("pick TALENT", [&](const Arguments& args) {
        // The name is resolved before the first roll, so a misspelt talent spends nothing.
        const auto talentID = MemberNamed<TalentID>(args[0]);
        if (!talentID) throw std::runtime_error("there is no such talent");
        RollFor(player, *talentID);
    });

    // This value and the next two are registered directly, without the battle check of `addValue`
    // below, because the camera and the clock are not read from the battle's data.
    script.AddValue("zoom", [](const std::string&) {
        return fmt::format("{:.2f}", CameraManager::GetCamera("main").size);
    });
    script.AddValue("viewX", [](const std::string&) {
        return fmt::format("{:.2f}", CameraManager::GetCamera("main").position().x);
    });
    script.AddValue("timeScale", [](const std::string&) { return fmt::to_string(Time::scale()); });

    // Wraps a reader so that it throws outside a battle. The check runs at each reading, not at
    // registration, so the words can be added before any battle exists. `read` is copied into the
    // callback, and may return whatever `fmt::to_string` accepts, such as a number or a string.
    const auto addValue = [&script](const std::string& name, auto read) {
        script.AddValue(name, [read](const std::string&) {
            if (!GamePlay_Data::Instance) throw std::runtime_error("there is no battle");
            return fmt::to_string(read());
        });
    };
    addValue("gold", GamePlay_Data::Gold);
    addValue("lives", GamePlay_Data::Healthy);
    addValue("wave", GamePlay_Data::Wave);
    addValue("maxWave", GamePlay_Data::MaxWave);
    addValue("enemies", GamePlay_Data::CountEnemies);
    addValue("enemyHp", [] { return SumOverEnemies(&IData::hpCurrent); });
    addValue("enemyWay", [] { return SumOverEnemies(&IEnemyMovement::distanceExit); });
    addValue("frozen", [] {
        return std::ranges::count_if(EnemiesByProgress(), [](const Object* enemy) {
            return enemy->Require<Base_Affect>().IsFreeze();
        });
    });
    addValue("talents", [] { return Talent::talentIDs().size(); });
    addValue("towers", CountTowers);
    addValue("seconds", [] { return std::lround(GamePlay_Data::TimePlay().TotalSeconds()); });
    addValue("army", Army);
    addValue("result", Result);
    addValue("digest", Digest);
}

}  // namespace hk::drive
