/*
 * Builds the two reward panels of a tournament and fills them by place. The `Add` functions put a
 * hidden panel together and hand its board a pointer to the reward table; the caller switches the
 * panel on and calls `Setup`, which looks the gifts up. The boards do not own that table, so it
 * has to outlive them, as the static ones from `TournamentRewards` do. Places count from 1
 * throughout, while pictures and vectors count from 0.
 */
#include "game/online/tournament/reward_boards.h"

#include "engine/assets/data.h"
#include "game/foundation/text/text.h"
#include "game/foundation/util/game_extension.h"
#include "game/foundation/widgets/image_widgets.h"
#include "game/online/tournament/heroes_used.h"
#include "game/online/tournament/player_rank_item.h"

namespace hk {
namespace {

constexpr int kLastPlace = 50;
constexpr int kLastMedal = 3;
constexpr Color kCyan{0, 1, 1, 1};
constexpr float kPlaceSize = 40;

// Place 5 gives "Top 5"; place 6, like any later one, gives the range "Top 6 - 50".
std::string PlaceName(int place) {
    constexpr int kListed = BoardRewardTournament::kListedPlaces;
    return place <= kListed ? Format("Top {0}", place) : Format("Top {0} - {1}", kListed + 1, kLastPlace);
}

// The background and the number on the medal are fixed here, so the line must later be set up with
// the same place.
TournamentRewardItem& AddRewardLine(Object& parent, int place) {
    auto line = kit::Surface(parent, RankBackground(place), {908, 168}).Named(Format("Place{0}", place));
    auto& item = line.Add<TournamentRewardItem>();
    auto medal = AddMedal(line, 130).Pin(Align::Left, 84, 4);
    item.rankIcon = medal;
    // The first three medals carry no number. Places 4 and 5 show "4" and "5", and the line for
    // the rest shows "6+".
    if (place > kLastMedal) {
        const bool listed = place <= BoardRewardTournament::kListedPlaces;
        kit::Label(medal, "PlaceNumber", Format(listed ? "{0}" : "{0}+", place), 46).At(0, 4).Tint(kWhite);
    }
    auto holder = kit::Column(line, 4).At(Align::Left, 164, 4).Justify(Align::Left);
    item.playerNameText = kit::Label(holder, "PlaceName", {}, 42).Size(290, 56).Justify(Align::Left);
    // Players choose their names, so any markup in one is shown as plain characters.
    item.playerNameText->richText = false;
    item.playerNameText->minScale = 0.3f;
    item.heroesUsed = AddHeroesUsed(holder, 60);
    item.rewards = kit::Rewards(line, 128, 3).At(Align::Right, -24, 4);
    return item;
}

}  // namespace

// The file is read at the first call only, and the tables then stay in place, so callers may keep
// the reference. `at` throws if no entry was read for the type.
const RewardTournament& TournamentRewards(TournamentType type) {
    static const auto tables = [] {
        std::map<TournamentType, RewardTournament> read;
        ReadData("catalogue/tournament_rewards.json", [&read](const Data& data) {
            for (const TournamentType each : AllMembers<TournamentType>()) data.Field(Name(each), read[each]);
        });
        return read;
    }();
    return tables.at(type);
}

void TournamentRewardItem::Setup(std::span<const Gift> gifts, const PlayerRankStruct* playerData,
                                 int topIndex) {
    rewards->Setup(gifts);
    // Places 1, 2 and 3 take pictures 0, 1 and 2; from place 4 on it is picture 3.
    rankIcon->SetIndex(std::min(topIndex - 1, kLastMedal));
    playerNameText->SetText(playerData ? playerData->playerName : PlaceName(topIndex));
    heroesUsed->object().SetActive(playerData != nullptr);
    if (playerData) heroesUsed->Setup(playerData->heroesRankUsed);
}

void BoardRewardTournament::Setup(std::span<const PlayerRankStruct> playerDatas) {
    for (int i = 0; i < std::ssize(tournamentRewardItems); ++i) {
        tournamentRewardItems[i]->Setup(data->GetGift(i + 1),
                                        i < std::ssize(playerDatas) ? &playerDatas[i] : nullptr, i + 1);
    }
}

void BoardNoticeRewardTournament::Setup(int topIndex) {
    using namespace GameExtension;
    describeText->SetText(
        Text("notice_claimRewardTopTournament", ToColor(ToSize(topIndex, kPlaceSize), kCyan)));
    gifts->Setup(rewardTournament->GetGift(topIndex));
}

BoardRewardTournament& AddBoardRewardTournament(Object& parent, const RewardTournament& rewards) {
    auto root = kit::Box(parent, "BoardRewardTournament").Hidden();
    auto& board = root.Add<BoardRewardTournament>();
    board.data = &rewards;
    auto dialog = kit::Dialog(root, {1020, 0},
                              {.title = kit::Key("season_rewards"), .closable = true, .ribbon = kit::Purple});
    dialog->spacing = 12;
    for (int place = 1; place <= BoardRewardTournament::kListedPlaces + 1; ++place) {
        board.tournamentRewardItems.emplace_back(AddRewardLine(dialog, place));
    }
    kit::Paragraph(dialog, "Footnote", kit::Key("season_rewards_note"), 32).Tint(kit::kMuted);
    return board;
}

BoardNoticeRewardTournament& AddBoardNoticeRewardTournament(Object& parent, const RewardTournament& rewards) {
    auto root = kit::Box(parent, "BoardNoticeRewardTournament").Hidden();
    auto& board = root.Add<BoardNoticeRewardTournament>();
    board.rewardTournament = &rewards;
    auto dialog = kit::Dialog(root, {900, 0}, {.title = kit::Key("congratulations"), .ribbon = kit::Gold});
    auto picture = kit::Box(dialog, "Illustration", {788, 340});
    kit::Rays(picture, 560);
    kit::Picture(picture, "menu/online/cup", {320, 320}).Add<Shiny>();
    kit::Sparkles(picture, 220);
    board.describeText = kit::Paragraph(kit::Inset(dialog, {788, 170}), "PlaceMessage", {}, 36);
    board.gifts = kit::Rewards(dialog);
    kit::Button(dialog, "Ok", kit::Key("ok")).OnClick(board, [&board] { board.object().SetActive(false); });
    return board;
}

}  // namespace hk
