// A tournament's ranking, its season and its places come from the cloud, where other players write: a
// record that the game cannot read is left out, and the rest is ranked and shown.

#include <algorithm>
#include <vector>

#include "cloud/protocol.h"
#include "fuzz/fuzz_target.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/catalogue/sprite_library_asset.h"
#include "game/foundation/util/game_extension.h"
#include "game/online/tournament/tournament_api.h"
#include "platform/services.h"

HEARTKEEP_FUZZ_TARGET(ranking_records) {
    using namespace hk;
    fuzz::Game();

    std::vector<PlayerRankStruct> ranking;
    for (const auto& [id, record] : TournamentAPI::ReadPlayerDatas(input)) {
        fuzz::Check(record.id == id && cloud::IsPlayerId(id));
        ranking.push_back(record);
    }
    if (const auto mine = TournamentAPI::ReadPlayerData(input, "player-1")) ranking.push_back(*mine);
    // As the tournament's tab ranks and shows them.
    std::ranges::stable_sort(ranking, [](const auto& a, const auto& b) { return a.CompareTo(b) > 0; });
    for (const PlayerRankStruct& record : ranking) {
        GameExtension::Display(record.time);
        SpriteLibraryAsset::GetPlayerAvatar(record.avatarIndex);
        for (const PlayerRankStruct::Hero& hero : record.heroesRankUsed)
            ResourcesData::GetHeroDatabase(hero.heroID);
    }
    TournamentAPI::ReadPlayerTops(input);

    for (const TournamentType type : {TournamentType::normal, TournamentType::legend}) {
        const auto setup = TournamentAPI::ReadSetup(input, type);
        if (!setup) continue;
        fuzz::Check(ResourcesData::GetMapDatabase(setup->stage) != nullptr);
        for (const HeroID hero : setup->heroesUsed)
            fuzz::Check(ResourcesData::GetHeroDatabase(hero) != nullptr);
        setup->rolloverAt();
    }
}
