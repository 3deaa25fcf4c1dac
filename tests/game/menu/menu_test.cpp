/*
 * Tests what the menu opens on entry, and how its tabs, balances, offer buttons and notice dots
 * follow the game's state. Entry is tested by building a scene whose boards are all spies and
 * reading the names they note; the other tests add single parts to a scene, change GameDatas or
 * post an event, and look at what is shown. Many of these changes must show without a step in
 * between.
 */
#include "game/menu/menu.h"

#include "game/foundation/boards/boards.h"
#include "game/foundation/boards/popups.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/game_setup.h"
#include "game/menu/feature_buttons.h"
#include "game/menu/header.h"
#include "game/menu/menu_controller.h"
#include "support/scene_test.h"

namespace hk {
namespace {

using Names = std::vector<std::string>;

/// Stands in for any board or popup, and notes when it opens.
class Spy final : public Component, public IBoard, public IPopup, public INotice {
public:
    explicit Spy(Names& opened) : opened_(opened) {}
    // Shared by all spies, as each entry into the menu builds new ones. Being static it outlives a
    // test, so every test that depends on it sets it first.
    static inline bool hasNews = false;
    bool NoticeActivate() override { return hasNews; }

private:
    void OnEnable() override { opened_.push_back(object().name()); }
    // Belongs to the test and has to outlive the scene that holds the spy.
    Names& opened_;
};

class MenuStartTest : public GameTest {
protected:
    MenuStartTest() { Spy::hasNews = false; }

    /// What opens when the menu is entered that many minutes later.
    Names Enter(double minutes = 0, GameMode from = GameMode::normal) {
        Restart(TimeSpan::FromMinutes(minutes));
        GameSetup::gameMode = from;
        // A test enters many times, and each result must hold only what this entry opened.
        opened_.clear();
        ChangeScene([this](Object& root) {
            const Common common = BuildCommon(root);
            const Builder spy = [this](Object& screen) { screen.Add<Spy>(opened_); };
            for (const char* board :
                 {"BoardIntroduceTournament", "BoardTournament", "BoardDailyGift", "BoardBeginer",
                  "BoardBigSale", "BoardUnlockHeroPackage", "BoardUnlockTowerPackage", "BoardRate",
                  "BoardFirstRewarded", "BoardAds"}) {
                common.AddBoard(board, spy);
            }
            common.AddPopup("PopupUnlockPremiumPass", spy);
            root.Add<GameMenu_Controller>();
        });
        return opened_;
    }

private:
    Names opened_;
};

TEST_F(MenuStartTest, NewsComeFirstAndThenOneOfferEachTime) {
    EXPECT_EQ(Enter(), Names{});

    GameDatas::SetStageCurrent(6);
    // All four offers run for an hour from the start, but BoardBigSale is passed over until
    // BoardBeginer has been bought.
    for (const BoardID offer : {BoardID::boardBeginer, BoardID::boardBigSale, BoardID::boardHeroPackage,
                                BoardID::boardTowerPackage}) {
        GameDatas::SetTimeLife(offer, kStart.AddHours(1));
    }
    GameDatas::SetHasFirstReward(true);
    Spy::hasNews = true;
    // With news, all three boards open in this order, and one offer still follows them.
    EXPECT_EQ(Enter(0, GameMode::tournament),
              (Names{"BoardIntroduceTournament", "BoardTournament", "BoardDailyGift", "BoardBeginer"}));

    Spy::hasNews = false;
    // No time passes between these entries, so each offer already shown rests and the next in line
    // gets its turn.
    for (const char* next : {"BoardUnlockHeroPackage", "BoardUnlockTowerPackage", "PopupUnlockPremiumPass",
                             "BoardRate", "BoardFirstRewarded", "BoardAds"}) {
        EXPECT_EQ(Enter(), Names{next});
    }
    // BoardBeginer was shown at minute 0. It still rests at minute 4 and may open again at minute
    // 6.
    EXPECT_EQ(Enter(4), Names{});
    EXPECT_EQ(Enter(2), Names{"BoardBeginer"});
    GameDatas::SetBoughtBoard(BoardID::boardBeginer);
    EXPECT_EQ(Enter(), Names{"BoardBigSale"});
    // Minute 66 lies past the hour that the offers had.
    EXPECT_EQ(Enter(60), Names{"BoardRate"}) << "the offers have run out";
}

TEST_F(MenuStartTest, ThePromotionOpensNineTimesInAll) {
    GameDatas::SetStageCurrent(6);
    // This and the next two lines take the tournament's introduction, the pass and the rating out
    // of the line, which leaves BoardAds alone. The 31 minutes between entries are long enough for
    // its rest, so only the count can stop it.
    GameDatas::ClearTutorial(TutorialID::introduceTournament);
    GameDatas::SetIsBattlePassElite(true);
    GameDatas::SetIsRated(true);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Enter(31), Names{"BoardAds"});
    EXPECT_EQ(Enter(31), Names{});
}

using MenuTest = SceneTest;

// All pages write to one list, which makes the order of calls across pages visible.
class Page final : public Component, public IMenuItem {
public:
    explicit Page(Names& calls) : calls_(calls) {}
    void OnBegin() override { calls_.push_back("begin " + object().name()); }
    void OnClose() override { calls_.push_back("close " + object().name()); }

private:
    Names& calls_;
};

TEST_F(MenuTest, APageBeginsBeforeTheLastOneClosesAndAButtonWithoutAPageChangesNothing) {
    Names calls;
    Menu& menu = AddTabBar(Find("Hud"));
    for (const char* name : {"shop", "towers", "home"})
        menu.tabs.emplace_back(scene().AddChild(name).Add<Page>(calls).object());
    // Opens "home", the page at index 2, without a tab being selected.
    Step();
    menu.SelectTab(1);
    // Only indices 0 to 2 have a page, so "towers" must stay open and get no call to close.
    menu.SelectTab(3);
    EXPECT_EQ(calls, (Names{"begin home", "begin towers", "close home"}));
    EXPECT_TRUE(IsShown("towers"));
    EXPECT_FALSE(IsShown("home"));
    EXPECT_TRUE(Popup_UIs::IsPopupOpening());
}

TEST_F(MenuTest, ABalanceWaitsForItsIconsAndThenCounts) {
    GameDatas::SetGem(1000);
    const kit::Captioned counter = AddBalance(Find("Hud"), GiftKind::gem);
    Step();
    GameDatas::SetGem(1250);
    Gem::active = false;
    Step(10);
    EXPECT_EQ(counter.label->text(), "1000");
    // The change of 250 is counted over 50 steps, 5 at a time: 1010 after two and 1250 after 48
    // more.
    Gem::active = true;
    Step(2);
    EXPECT_EQ(counter.label->text(), "1010");
    Step(48);
    EXPECT_EQ(counter.label->text(), "1250");

    // A hidden counter takes a new balance at once instead of counting towards it.
    counter.root.Hidden();
    GameDatas::SetGem(7);
    EXPECT_EQ(counter.label->text(), "7");
}

TEST_F(MenuTest, ThePassBarFollowsABoughtLevel) {
    AddHeader(Find("Hud"), *EffectManager::Instance);
    Step();
    // Sets the level directly, without points, so the header must follow the level itself.
    GameDatas::SetBattlePassLevel(4);
    EXPECT_EQ(Find("PassLevel").Require<Label>().text(), "4");
}

TEST_F(MenuTest, OfferButtonsFollowTheirOffers) {
    AddFeatureButtons(Find("Hud"));
    Step();
    EXPECT_TRUE(IsShown("OpenBoardBeginer"));
    EXPECT_FALSE(IsShown("OpenBoardAds"));

    // Buying the first offer hides its button but does not show the next, which also needs an end
    // that lies ahead.
    GameDatas::SetBoughtBoard(BoardID::boardBeginer);
    EXPECT_FALSE(IsShown("OpenBoardBeginer"));
    EXPECT_FALSE(IsShown("OpenBoardBigSale"));
    GameDatas::SetTimeLife(BoardID::boardBigSale, kStart.AddHours(1));
    EXPECT_TRUE(IsShown("OpenBoardBigSale"));
    GameDatas::SetTimeLife(BoardID::boardHeroPackage, kStart.AddHours(-1));
    EXPECT_FALSE(IsShown("OpenBoardUnlockHeroPackage"));
}

TEST_F(MenuTest, ADotAsksAgainAtItsEventsAndHidesWithoutATarget) {
    Names opened;
    Spy::hasNews = false;
    Object& board = scene().AddChild("Board").Add<Spy>(opened).object();
    const Object& dot = AddNoticeNode(Find("Hud"), board, {EventID::QuestItemChanged}).object();
    Step();
    EXPECT_FALSE(dot.activeSelf());
    Spy::hasNews = true;
    // The changed answer alone does not move the dot; it asks its target again when the event
    // comes.
    EventDispatcher::PostEvent(EventID::QuestItemChanged);
    EXPECT_TRUE(dot.activeSelf());

    // The news flag stays true, so the dot can hide only because its target is gone, which it has
    // to notice before asking it.
    board.Destroy();
    Step();
    EventDispatcher::PostEvent(EventID::QuestItemChanged);
    EXPECT_FALSE(dot.activeSelf());
}

}  // namespace
}  // namespace hk
