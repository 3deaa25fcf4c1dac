// Words that follow the guides, play the campaign, or stand in for what it earns.

#include "drive/bot/battle_bot.h"
#include "drive/bot/campaigner.h"
#include "drive/bot/pupil.h"
#include "drive/script.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/state/game_datas.h"

namespace hk::drive {
namespace {

void SetStrength(int rank, int level) {
    // Both numbers are checked before either loop runs, so a bad one leaves all towers and heroes
    // as they were.
    if (rank < 1 || rank > TowerDatabase::rankMax() || level < 1 || level > HeroDatabase::maxLevel())
        throw std::runtime_error("there is no such rank or level");
    for (const TowerDatabase* tower : ResourcesData::GetTowerDatabases()) tower->SetRank(rank);
    for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) hero->SetLevel(level);
}

/// A line-up for which no name is given stays as it is.
void SetLineups(const Arguments& names) {
    std::vector<TowerID> towers;
    std::vector<HeroID> heroes;
    for (const std::string& name : names) {
        // Towers are looked up before heroes, so a name that both had would mean the tower.
        // Nothing is stored until all names are known, and one unknown name leaves both line-ups
        // untouched.
        if (const auto tower = MemberNamed<TowerID>(name)) {
            towers.push_back(*tower);
        } else if (const auto hero = MemberNamed<HeroID>(name)) {
            heroes.push_back(*hero);
        } else {
            throw std::runtime_error("there is no tower or hero named " + name);
        }
    }
    if (!towers.empty()) GameDatas::SetTowersSelected(towers);
    if (!heroes.empty()) GameDatas::SetHeroesSelected(heroes);
}

}  // namespace

// The commands keep references to the player, which therefore has to outlive the script's use of
// them.
void AddCampaignWords(Script& script, Player& player) {
    script.AddCommand("campaign STAGE", [&](const Arguments& args) {
        // "next" is the stage that the player is to win next.
        Campaigner(player).PlayThrough(args[0] == "next" ? GameDatas::StageCurrent()
                                                         : static_cast<int>(ToNumber(args[0])));
    });
    script.AddCommand("strength RANK LEVEL", [](const Arguments& args) {
        SetStrength(static_cast<int>(ToNumber(args[0])), static_cast<int>(ToNumber(args[1])));
    });
    script.AddCommand("lineup UNIT...", SetLineups);
    script.AddCommand("follow [COUNT]", [&](const Arguments& args) {
        constexpr float kPatienceSeconds = 5;
        // "follow 3" answers three cues in turn, with up to five seconds of waiting before each. A
        // count of 0 or less does nothing.
        for (int count = args.empty() ? 1 : static_cast<int>(ToNumber(args[0])); count > 0; --count) {
            // The result of the wait can be ignored, since FollowGuide() returns false if no cue
            // has turned up.
            player.WaitUntil([] { return CurrentCue() != Cue::none; }, kPatienceSeconds);
            if (!FollowGuide(player)) throw std::runtime_error("no guide shows anything");
        }
    });
    script.AddCommand("lesson",
                      [&](const Arguments&) { BattleBot(player, BattleBot::Style::full).PlayToLesson(); });
    script.AddValue("guide", [](const std::string&) {
        // The names are looked up by the number of the cue, so they must keep the order of the
        // enum: Cue::drag is 3 and gives "drag". A cue added without a name would make at() throw.
        constexpr std::array kNames{"none", "talk", "tap", "drag"};
        return kNames.at(static_cast<std::size_t>(CurrentCue()));
    });
}

}  // namespace hk::drive
