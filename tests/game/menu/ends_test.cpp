#include "game/foundation/boards/boards.h"
#include "game/foundation/state/game_datas.h"
#include "game/menu/rewards/battle_pass.h"
#include "game/menu/rewards/lucky_spin.h"
#include "game/menu/rewards/video_ladder.h"
#include "game/menu/shop/shop.h"
#include "game/scenes/common.h"
#include "support/game_test.h"

namespace hk {
namespace {

/// A board whose day, window or season runs out, and where it keeps the end.
struct Ending {
    const char* board;
    Builder build;
    std::function<void(DateTime)> setEnd;
    std::function<DateTime()> end;

    friend void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.board; }
};

class EndsTest : public GameTest, public testing::WithParamInterface<Ending> {};

// An end that falls on the very tick the board opens has passed: the board starts a new one, where it
// would otherwise count down nothing and start the same count again, and again.
TEST_P(EndsTest, AnEndThatIsNowHasPassed) {
    const Ending& ending = GetParam();
    ChangeScene([&](Object& root) { BuildCommon(root).AddBoard(ending.board, ending.build); });
    // Each is made to count: the day's videos are watched, and the elite pass has been offered enough.
    GameDatas::SetCountVideoShop(3);
    GameDatas::SetCountPopBoard(BoardID::boardUnlockPremiumPass, 99);
    ending.setEnd(platform::Now());
    Board_UIs::Instance->OpenBoard(ending.board);
    Step();
    EXPECT_GT(ending.end(), platform::Now());
}

INSTANTIATE_TEST_SUITE_P(
    Boards, EndsTest,
    testing::Values(Ending{"BoardShop", BuildBoardShop, GameDatas::SetTimeTargetVideoShop,
                           GameDatas::timeTargetVideoShop},
                    Ending{"BoardBattlePass", BuildBoardBattlePass, GameDatas::SetTimeBattlePass,
                           GameDatas::timeBattlePass},
                    Ending{"BoardLuckySpin", BuildBoardLuckySpin, GameDatas::SetTimeResetSpin,
                           GameDatas::timeResetSpin},
                    Ending{"BoardWatchAds", BuildBoardWatchAds,
                           [](DateTime end) { GameDatas::SetTimeLife(BoardID::boardWatchAds, end); },
                           [] { return GameDatas::GetTimeLife(BoardID::boardWatchAds); }}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.board); });

}  // namespace
}  // namespace hk
