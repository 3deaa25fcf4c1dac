/*
 * Keeps rewarded and interstitial ads in two slots that share one path: Load asks the network, the
 * slot's handler passes the answer to OnLoaded, and a failure schedules another Load. Showing an
 * ad empties its slot before the next is requested.
 */
#include "game/foundation/ads/ad_providers.h"

#include "engine/core/log.h"
#include "game/foundation/ads/house_video.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/util/persistent_service.h"

namespace hk {
namespace {

/// Each failed load waits this many times as long as the one before.
constexpr float kRetryGrowth = 3;

}  // namespace

PrimaryAds::PrimaryAds() : PrimaryAds(MakeHouseAdNetwork()) {}

void PrimaryAds::CreateInstance() {
    CreatePersistent<PrimaryAds>("PrimaryAds-System");
}

void PrimaryAds::Awake() {
    if (!BecomePersistentInstance(*this)) return;
    Log::Info("Ads init");
    AdsInit();
}

void PrimaryAds::AdsInit() {
    network_->Initialize(Guarded(*this, [this] { LoadRewarded(); }));
}

void PrimaryAds::Load(Slot& slot) {
    network_->Load(slot.kind, slot.unitId, Guarded(*this, [this, &slot](std::shared_ptr<platform::Ad> ad) {
                       (this->*slot.onLoaded)(std::move(ad));
                   }));
}

void PrimaryAds::OnLoaded(Slot& slot, std::shared_ptr<platform::Ad> ad) {
    slot.ad = std::move(ad);
    EventDispatcher::PostEvent(EventID::AdsChanged);
    if (slot.ad) return;
    // The count is raised before use, so the waits run 3, 9, 27 seconds and so on. A success in
    // between does not shorten the next one.
    const float wait = std::pow(kRetryGrowth, static_cast<float>(++slot.countReloadOnFailed));
    Invoke(std::string(slot.loadName), wait, [this, &slot] { Load(slot); });
}

void PrimaryAds::ShowRewarded(std::function<void(bool)> callback) {
    if (!IsReadyRewarded()) return callback(false);
    // The slot is emptied before Show, so one ad can't be shown twice, and IsReadyRewarded can't
    // report it while it plays.
    std::exchange(rewarded_.ad, nullptr)->Show(Guarded(*this, [this, callback](platform::AdOutcome outcome) {
        callback(outcome == platform::AdOutcome::rewardEarned);
        LoadRewarded();
    }));
}

void PrimaryAds::ShowInterstitial() {
    if (IsReadyInterstitial()) std::exchange(interstitial_.ad, nullptr)->Show([](platform::AdOutcome) {});
    // Requested without waiting for the showing to end, and also when there was nothing to show.
    LoadInterstitial();
}

void VideoAdsStub::CreateInstance() {
    CreatePersistent<VideoAdsStub>("VideoAdsStub-System");
}

void VideoAdsStub::Awake() {
    BecomePersistentInstance(*this);
}

}  // namespace hk
