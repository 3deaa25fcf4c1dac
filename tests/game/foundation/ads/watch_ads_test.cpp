/*
 * Checks what a player gets, and whether the game runs on, when an ad is watched, closed early,
 * unable to show, not loaded or asked for offline. Most tests create the ordinary PrimaryAds and
 * look at the "HouseVideo" popup; the last hands it a network without ads to record the load
 * times. Rewards are counted by the callback given to WatchAds.
 */
#include "game/foundation/ads/watch_ads.h"

#include "engine/audio/audio.h"
#include "game/foundation/ads/ad_providers.h"
#include "game/foundation/ads/house_video.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/text.h"
#include "support/scene_test.h"

namespace hk {
namespace {

/// Never has an ad, and notes when it was asked for one.
class EmptyNetwork final : public platform::AdNetwork {
public:
    explicit EmptyNetwork(std::vector<int>& askedAt) : askedAt_(askedAt) {}

    void Initialize(std::function<void()> onReady) override { onReady(); }
    void Load(platform::AdKind, std::string_view,
              std::function<void(std::shared_ptr<platform::Ad>)> onLoaded) override {
        askedAt_.push_back(RoundToInt(static_cast<float>(Time::now())));
        // A null ad reports the failed load, and does so before Load returns.
        onLoaded(nullptr);
    }

private:
    std::vector<int>& askedAt_;
};

class Ads : public SceneTest {
protected:
    void Watch() {
        WatchAds::WatchRewardedVideo([this] { ++rewards_; });
    }
    // One sign is enough to count as held, so a false result proves that time, sound and the
    // "Process" popup have all been released.
    bool GameIsHeld() { return Time::scale() == 0 || AudioListener::paused() || IsShown("Process"); }

    int rewards_ = 0;
};

TEST_F(Ads, AVideoPaysOnlyWhenWatchedThrough) {
    PrimaryAds::CreateInstance();
    Watch();
    // One second short of the full length, so closing here must not pay.
    Wait(HouseVideo::kSeconds - 1);
    EXPECT_TRUE(GameIsHeld());
    Click("HouseVideo", "Close");
    EXPECT_EQ(rewards_, 0);
    EXPECT_FALSE(GameIsHeld());

    Watch();
    Wait(HouseVideo::kSeconds + 1);
    EXPECT_EQ(rewards_, 1);
    EXPECT_FALSE(GameIsHeld());
}

TEST_F(Ads, AVideoThatCannotShowPaysNothingAndReleasesTheGame) {
    PrimaryAds::CreateInstance();
    // Under another name the popup cannot be found, which makes the show fail.
    ChangeScene([](Object& root) { BuildCommon(root).popups.Find("HouseVideo")->SetName("Missing"); });
    Watch();
    EXPECT_EQ(rewards_, 0);
    EXPECT_FALSE(GameIsHeld());
    EXPECT_TRUE(WatchAds::IsLoadedVideoRewarded());
}

TEST_F(Ads, OfflineOnlyAPlayerWithoutAdsIsPaid) {
    PrimaryAds::CreateInstance();
    services().device().ForceOnline(false);
    Watch();
    EXPECT_EQ(MessageOf("PopupNotice"), Text("notice_noInternet"));
    EXPECT_EQ(rewards_, 0);

    GameDatas::SetRemoveAdsForever(true);
    // The device is still offline, so this reward comes without a video.
    Watch();
    EXPECT_EQ(rewards_, 1);
}

TEST_F(Ads, AnInterstitialShowsOnlyOnceLoadedAndNeverHoldsItsCallerUp) {
    PrimaryAds::CreateInstance();
    int completed = 0;
    WatchAds::WatchInterstitialVideo([&] { ++completed; });
    EXPECT_FALSE(IsShown("HouseVideo"));

    PrimaryAds::Instance->LoadInterstitial();
    WatchAds::WatchInterstitialVideo([&] { ++completed; });
    // Both calls have completed, the first without a video and the second while its video is still
    // on screen.
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(IsShown("HouseVideo"));
    EXPECT_FALSE(GameIsHeld());
    EXPECT_TRUE(WatchAds::IsLoadedVideoInterstitial()) << "the next one has been asked for";
}

TEST_F(Ads, FailedLoadsAreRetriedEverMoreRarely) {
    std::vector<int> askedAt;
    scene().AddChild("Ads").Add<PrimaryAds>(std::make_unique<EmptyNetwork>(askedAt));
    Watch();
    EXPECT_EQ(MessageOf("PopupNotice"), Text("notice_ads_notReady"));
    Wait(45);
    // The gaps are 3, 9 and 27 seconds, each three times the one before. Another such step, of 81,
    // would fall long after the 45 seconds waited here.
    EXPECT_EQ(askedAt, (std::vector{0, 3, 12, 39}));
}

}  // namespace
}  // namespace hk
