#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/object.h"
#include "platform/ads.h"

namespace hk {

namespace PrimaryAdsID {
inline constexpr std::string_view rewardedID = "house-rewarded";
inline constexpr std::string_view interstitialID = "house-interstitial";
}  // namespace PrimaryAdsID

/// The first provider of videos. It keeps one ad of a kind loaded, asks for the next after each showing, and
/// retries a failed load after ever longer waits. Lives across scenes.
class PrimaryAds final : public Component {
public:
    static inline Ref<PrimaryAds> Instance;

    /// With the house videos, unless it is given another network.
    PrimaryAds();
    explicit PrimaryAds(std::unique_ptr<platform::AdNetwork> network) : network_(std::move(network)) {}

    static void CreateInstance();

    void AdsInit();
    void LoadRewarded() { Load(rewarded_); }
    void LoadInterstitial() { Load(interstitial_); }
    bool IsReadyRewarded() const { return rewarded_.ready(); }
    bool IsReadyInterstitial() const { return interstitial_.ready(); }
    /// Calls back once, with whether the reward was earned.
    void ShowRewarded(std::function<void(bool)> callback);
    void ShowInterstitial();

    /// Keep what a load brought, none after a failure, and tell the menus either way.
    void OnRewardedLoaded(std::shared_ptr<platform::Ad> ad) { OnLoaded(rewarded_, std::move(ad)); }
    void OnInterstitialLoaded(std::shared_ptr<platform::Ad> ad) { OnLoaded(interstitial_, std::move(ad)); }

private:
    struct Slot {
        platform::AdKind kind;
        std::string_view unitId;
        /// The delayed call that retries a failed load goes by this name.
        std::string_view loadName;
        void (PrimaryAds::*onLoaded)(std::shared_ptr<platform::Ad>);
        std::shared_ptr<platform::Ad> ad{};
        /// Never reset: a network that has let us down often is asked less and less.
        int countReloadOnFailed = 0;

        bool ready() const { return ad && ad->CanShow(); }
    };

    void Awake() override;
    void Load(Slot& slot);
    void OnLoaded(Slot& slot, std::shared_ptr<platform::Ad> ad);

    std::unique_ptr<platform::AdNetwork> network_;
    Slot rewarded_{platform::AdKind::rewarded, PrimaryAdsID::rewardedID, "LoadRewarded",
                   &PrimaryAds::OnRewardedLoaded};
    Slot interstitial_{platform::AdKind::interstitial, PrimaryAdsID::interstitialID, "LoadInterstitial",
                       &PrimaryAds::OnInterstitialLoaded};
};

namespace VideoAdsId {
inline constexpr std::string_view rewardID = "Rewarded_Android";
inline constexpr std::string_view interstitialID = "Interstitial_Android";
inline constexpr std::string_view androidGameID = "heartkeep-android";
inline constexpr std::string_view iosGameID = "heartkeep-ios";
}  // namespace VideoAdsId

/// The place for a second provider. The game has none, so it never has a video and never calls back.
class VideoAdsStub final : public Component {
public:
    static inline Ref<VideoAdsStub> Instance;

    static void CreateInstance();

    bool IsReady(std::string_view /*placement*/) const { return false; }
    bool IsReadyRewardedVideo() const { return IsReady(VideoAdsId::rewardID); }
    bool IsReadyInterstitialVideo() const { return IsReady(VideoAdsId::interstitialID); }
    void ShowRewardedVideo(const std::function<void(bool)>& /*callback*/) {}
    void ShowInterstitialVideo(const std::function<void(bool)>& /*callback*/) {}

private:
    void Awake() override;
};

}  // namespace hk
