#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/rewards/gift.h"
#include "platform/date_time.h"

namespace hk {

/// A quest's entry in the catalogue, with the player's saved claims of it. It pays once when it is complete,
/// and once more for a video. Only daily quests come back.
class QuestData {
public:
    /// Part of its saved keys: renaming a quest loses its claims.
    std::string name;
    QuestType questType = QuestType::none;
    std::vector<GiftPack> giftPacks;
    /// The count that completes it.
    int max = 1;
    /// The sprite of its kind.
    std::string icon;

    virtual ~QuestData() = default;

    virtual std::string describe() const = 0;
    virtual int current() const = 0;
    virtual void OnResetQuest() const {}

    bool claimed() const;
    /// Claiming a daily quest counts towards the quest of completing them.
    void SetClaimed(bool value) const;
    bool claimedByAds() const;
    void SetClaimedByAds(bool value) const;
    /// When a daily quest is next reset. The first reading sets it to the coming midnight.
    DateTime dateTimeTarget() const;

    /// From 0 to 1.
    float progress() const;
    bool canClaim() const { return current() >= max && !claimed(); }
    bool canClaimByAds() const { return claimed() && !claimedByAds(); }
    /// Whether it is still listed.
    bool activate() const { return !claimed() || !claimedByAds(); }

    /// Resets a daily quest whose day is over.
    void CheckQuest() const;

    std::string claimedKey() const;
    std::string claimedByAdsKey() const;
    std::string dateTimeTargetKey() const;
};

/// Reads a row of quests.json into the kind of quest that it names.
void Read(const Data& data, std::unique_ptr<QuestData>& quest);

}  // namespace hk
