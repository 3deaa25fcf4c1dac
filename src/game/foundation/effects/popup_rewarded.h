#pragma once

#include <string>
#include <vector>

#include "game/foundation/boards/popups.h"
#include "game/foundation/rewards/gift.h"

namespace hk {

class RewardsList;
class Skeleton;

/// Opens a chest and lists gifts, in real time. It grants each of them exactly once: when it closes, when it
/// is given others, or when the scene or the game ends under it. Until then the save owes them
/// (`PendingGifts`), so a game that is killed grants them when it next starts.
class PopupRewarded final : public Component, public IPopup {
public:
    std::string stateAppear = "appear";
    std::string stateOpen = "open";
    std::string stateIdleOpen = "idle_open";
    Ref<Skeleton> skeletonGraphic;
    Ref<Object> circleMagic;
    Ref<RewardsList> rewardsList;

    void Setup(std::vector<Gift> gifts);

private:
    void OnDisable() override;

    Routine IEOpenBox();
    float Play(const std::string& state, bool loop);
    void Grant(bool withEffects);

    std::vector<Gift> gifts_;
};

void BuildPopupRewarded(Object& root);

}  // namespace hk
