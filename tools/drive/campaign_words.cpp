// Words that follow the guides and play the campaign.

#include "drive/bot/battle_bot.h"
#include "drive/bot/campaigner.h"
#include "drive/bot/pupil.h"
#include "drive/script.h"

namespace hk::drive {

void AddCampaignWords(Script& script, Player& player) {
    script.AddCommand("campaign STAGE", [&](const Arguments& args) {
        Campaigner(player).PlayThrough(static_cast<int>(ToNumber(args[0])));
    });
    script.AddCommand("follow [COUNT]", [&](const Arguments& args) {
        constexpr float kPatienceSeconds = 5;
        for (int count = args.empty() ? 1 : static_cast<int>(ToNumber(args[0])); count > 0; --count) {
            player.WaitUntil([] { return CurrentCue() != Cue::none; }, kPatienceSeconds);
            if (!FollowGuide(player)) throw std::runtime_error("no guide shows anything");
        }
    });
    script.AddCommand("lesson",
                      [&](const Arguments&) { BattleBot(player, BattleBot::Style::full).PlayToLesson(); });
    script.AddValue("guide", [](const std::string&) {
        constexpr std::array kNames{"none", "talk", "tap", "drag"};
        return kNames.at(static_cast<std::size_t>(CurrentCue()));
    });
}

}  // namespace hk::drive
