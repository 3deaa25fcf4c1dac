/*
 * Follows gifts from the moment they pop up until they are in the save, and the icons and hints
 * that fly to a counter on the way. A popped gift is first owed, under the "PendingGifts" record,
 * and is granted once by whatever comes first: closing the popup, another pop, a scene change or
 * the next start. The tests measure gems as a gain over the starting balance, so sums grow through
 * a test.
 */
#include "game/foundation/effects/bonus_effect.h"
#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/effects/gift_preview.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/state/save_prefs.h"
#include "support/scene_test.h"

namespace hk {
namespace {

using GemHold = BalanceHold<GiftKind::gem>;

class Rewards : public SceneTest {
protected:
    // Members are initialised before this body runs, so counter_ is already bound to its object
    // here.
    Rewards() { EffectManager::Instance->gemTrans = counter_; }

    int GemsGained() const { return GameDatas::Gem() - gemsAtStart_; }
    std::size_t RowsShown() { return Find("Rewards").Require<RewardsList>().pools.size(); }

    const int gemsAtStart_ = GameDatas::Gem();
    Object& counter_ = kit::Box(Find("Hud"), "Counter").At(300, 900);
};

TEST_F(Rewards, AreListedOneByOneWhilePausedAndGrantedOnceOnClosing) {
    Time::SetScale(0);
    EffectManager::GiftsPop({GemGift(30), ExpGift(1), HeroGift(HeroID::voka)});
    // One of three rows is out after 1.15 seconds and all three a second later, although game time
    // stands still. Listing them grants nothing yet.
    Wait(1.15f);
    EXPECT_EQ(RowsShown(), 1);
    Wait(1);
    EXPECT_EQ(RowsShown(), 3);
    EXPECT_EQ(GemsGained(), 0);

    Click("PopupRewarded", "Collect");
    // Opening and hiding the popup once more must not pay again: the gain stays at 30.
    Find("PopupRewarded").SetActive(true);
    Find("PopupRewarded").SetActive(false);
    EXPECT_EQ(GemsGained(), 30);
    EXPECT_FALSE(GemHold::active);
    Wait(2);
    EXPECT_TRUE(GemHold::active);
}

TEST_F(Rewards, SurviveOtherGiftsASceneChangeAndQuitting) {
    EffectManager::GiftsPop({GemGift(1)});
    // The second pop settles the first, so 1 gem is paid while the 10 stay owed until the scene
    // change makes it 1 + 10 = 11.
    EffectManager::GiftsPop({GemGift(10)});
    EXPECT_EQ(GemsGained(), 1);

    ChangeScene([](Object& root) { BuildCommon(root); });
    EXPECT_EQ(GemsGained(), 11);
    EXPECT_TRUE(GemHold::active);

    EffectManager::GiftsPop({GemGift(100)});
    Restart();
    EXPECT_EQ(GemsGained(), 111);
}

TEST_F(Rewards, AreOwedByAKilledGameAndGrantedOnceWhenItStartsAgain) {
    EffectManager::GiftsPop({GemGift(1)});
    EffectManager::GiftsPop({GemGift(10), HeroGift(HeroID::voka)});
    Wait(1);
    EXPECT_EQ(GemsGained(), 1);
    // The balance read straight after this already holds the 10 owed gems, so the call includes
    // the next start.
    Kill();
    EXPECT_EQ(GemsGained(), 11);
    EXPECT_TRUE(GameDatas::IsUnlockedHero(HeroID::voka));
    // Neither another kill nor an orderly restart may pay the same record again.
    Kill();
    Restart();
    EXPECT_EQ(GemsGained(), 11);

    ChangeScene([](Object& root) { BuildCommon(root); });
    EffectManager::GiftsPop({GemGift(100)});
    Wait(1);
    Click("PopupRewarded", "Collect");
    // One frame runs between collecting and the kill. The 100 gems must then count exactly once,
    // 11 + 100 = 111, neither lost nor paid a second time from the record.
    Step();
    Kill();
    EXPECT_EQ(GemsGained(), 111);
}

TEST_F(Rewards, OwedThatNoLongerReadGiveWhatTheyCan) {
    // An unknown hero and a bare number are skipped while the gem gift beside them still pays 5.
    // An object in place of a list, or text cut short, pays nothing.
    for (const auto& [record, gems] :
         {std::pair{R"([{"gift": "hero", "id": "hero7"}, 3, {"gift": "gem", "count": 5}])", 5},
          {R"({"gift": "gem", "count": 5})", 0},
          {"[{", 0}}) {
        const int before = GameDatas::Gem();
        SavePrefs::SetString("PendingGifts", record);
        Restart();
        EXPECT_EQ(GameDatas::Gem() - before, gems) << record;
        // The record is emptied even when nothing in it could be read, so it does not come back at
        // each start.
        EXPECT_EQ(SavePrefs::GetString("PendingGifts"), "");
    }
}

TEST_F(Rewards, HintsReachTheirButtonAndComeBackWholeFromTheirPool) {
    EffectManager::Instance->itemTrans = counter_;
    // The second round gets the hints back from their pool, where a scale or position left over
    // from the first would show.
    for (int use = 0; use < 2; ++use) {
        EffectManager::FlyToCounter(ItemGift(ItemID::bomb, 1), Find("Hud"));
        EffectManager::BoardHint(Find("Hud"), counter_);
        const Transform& ring = Find("HintBoard").transform();
        EXPECT_GT(ring.localScale().x, 5);
        EXPECT_EQ(ring.localZ(), 0);
        Wait(1);
        EXPECT_FALSE(IsShown("HintItem"));
        EXPECT_NEAR(ring.localScale().x, 1, 0.01f);
        for (const char* hint : {"HintItem", "HintBoard"}) {
            EXPECT_LT(Distance(Find(hint).position(), counter_.position()), 0.11f) << hint;
        }
        Wait(2);
        EXPECT_FALSE(IsShown("HintBoard"));
    }
}

TEST_F(Rewards, EveryIconOfABurstReachesAMovingTargetEvenWithoutSpeed) {
    auto& burst = EffectManager::Instance->Require<BonusEffect>();
    for (const float speed : {1.5f, 0.0f}) {
        // Equal bounds leave no spread, so the second round runs with a speed of exactly zero.
        burst.speedSeed = {speed, speed};
        int arrivals = 0;
        burst.Show(Find("Hud"), counter_, Sprites::Get("ui/icons/gem"), [&] { ++arrivals; });
        Wait(0.5f);
        // The target moves while the icons are under way, so an icon aimed at the old place would
        // miss it.
        counter_.transform().Translate({-0.7f, 0.3f});
        Wait(14);
        EXPECT_EQ(arrivals, burst.countSeed);
        EXPECT_EQ(burst.object().childCount(), burst.countSeed) << "icons are reused";
    }
}

}  // namespace
}  // namespace hk
