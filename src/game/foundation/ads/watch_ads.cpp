/*
 * Chooses between the two providers, the primary one first, and settles what the game does around
 * a video. A rewarded video holds the game until its outcome arrives; an interstitial holds
 * neither time nor sound here. Players without ads skip both and get their completion at once.
 */
#include "game/foundation/ads/watch_ads.h"

#include "engine/audio/audio.h"
#include "game/foundation/ads/ad_providers.h"
#include "game/foundation/popups/game_layout.h"
#include "game/foundation/popups/game_notice.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/text.h"
#include "game/foundation/time/time_game.h"
#include "platform/services.h"

namespace hk::WatchAds {
namespace {

bool IsOnline() {
    return platform::Services::Get().device().IsOnline();
}

bool PrimaryHasRewarded() {
    return PrimaryAds::Instance && PrimaryAds::Instance->IsReadyRewarded();
}

bool PrimaryHasInterstitial() {
    return PrimaryAds::Instance && PrimaryAds::Instance->IsReadyInterstitial();
}

void HoldGame(bool held) {
    GameLayout::ShowProcess(held);
    TimeGame::SetTimeScaleAds(held ? 0 : 1);
    AudioListener::SetPaused(held);
}

}  // namespace

bool IsLoadedVideoRewarded() {
    // Counts as loaded when ads are removed, because WatchRewardedVideo then grants the reward
    // without a video.
    return GameDatas::NoAds() || PrimaryHasRewarded() ||
           (VideoAdsStub::Instance && VideoAdsStub::Instance->IsReadyRewardedVideo());
}

bool IsLoadedVideoInterstitial() {
    return GameDatas::NoAds() || PrimaryHasInterstitial() ||
           (VideoAdsStub::Instance && VideoAdsStub::Instance->IsReadyInterstitialVideo());
}

void WatchRewardedVideo(Action onComplete) {
    if (GameDatas::NoAds()) return Call(std::move(onComplete));
    if (!IsOnline()) return GameNotice::PushNotice(Text("notice_noInternet"));
    if (!IsLoadedVideoRewarded()) return GameNotice::PushNotice(Text("notice_ads_notReady"));

    // Must come before the showing: a provider may report failure from within its Show call, and a
    // hold placed after that would never be released.
    HoldGame(true);
    const auto onOver = [onComplete = std::move(onComplete)](bool earned) {
        // The reward is given while the game is still held, so play resumes with it in place.
        if (earned) Call(onComplete);
        HoldGame(false);
    };
    if (PrimaryHasRewarded()) {
        PrimaryAds::Instance->ShowRewarded(onOver);
    } else {
        VideoAdsStub::Instance->ShowRewardedVideo(onOver);
    }
}

void WatchInterstitialVideo(Action onComplete) {
    if (GameDatas::NoAds() || !IsOnline() || !IsLoadedVideoInterstitial()) return Call(std::move(onComplete));
    if (PrimaryHasInterstitial()) {
        PrimaryAds::Instance->ShowInterstitial();
        // Runs as soon as the showing has been started, not when it ends. The other provider's
        // branch waits for its callback.
        return Call(std::move(onComplete));
    }
    GameLayout::ShowProcess(true);
    VideoAdsStub::Instance->ShowInterstitialVideo([onComplete = std::move(onComplete)](bool) {
        GameLayout::ShowProcess(false);
        Call(onComplete);
    });
}

}  // namespace hk::WatchAds
