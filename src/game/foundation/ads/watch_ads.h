#pragma once

#include "engine/scene/signal.h"

/// The one way to a video, whichever provider has one.
namespace hk::WatchAds {

/// Stops game time and sound for a video, and runs `onComplete` once if it was watched to its reward; at once
/// for a player who has removed ads. Tells the player when there is no connection or no video.
void WatchRewardedVideo(Action onComplete);
bool IsLoadedVideoRewarded();

/// Shows an interstitial if there is one to show; `onComplete` runs either way.
void WatchInterstitialVideo(Action onComplete);
bool IsLoadedVideoInterstitial();

}  // namespace hk::WatchAds
