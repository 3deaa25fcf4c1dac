#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace hk::platform {

enum class AdKind { rewarded, interstitial };
enum class AdOutcome { rewardEarned, closed, failedToShow };

/// One loaded ad, good for one showing.
class Ad {
public:
    virtual ~Ad() = default;

    virtual bool CanShow() const = 0;
    /// Calls back once, when the ad has left the screen. The callback may destroy the ad.
    virtual void Show(std::function<void(AdOutcome)> onOver) = 0;
};

/// Where ads come from. Callbacks come on the main thread, inside the call or later.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(std::function<void()> onReady) = 0;
    /// Calls back with none when there is no ad to be had.
    virtual void Load(AdKind kind, std::string_view unitId,
                      std::function<void(std::shared_ptr<Ad>)> onLoaded) = 0;
};

}  // namespace hk::platform
