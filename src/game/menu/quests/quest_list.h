#pragma once

#include <vector>

#include "game/foundation/boards/boards.h"
#include "game/foundation/catalogue/quest_data.h"
#include "game/foundation/effects/gift_preview.h"
#include "game/foundation/pooling.h"

namespace hk {

/// One quest's entry. It hides itself once both of its rewards have been claimed. Pooled.
class QuestItem final : public Component {
public:
    Ref<Image> icon;
    Ref<Label> describeText;
    Ref<Label> progressText;
    Ref<Slider> progress;
    Ref<RewardsList> rewardsList;
    Ref<Object> buttonClaim;
    Ref<Object> buttonClaimByAds;
    Action onClaim;

    void Setup(const QuestData& questData);
    void Claim();
    void ClaimByAds();
    /// Pays the rewards, and marks nothing as claimed.
    void ClaimReward() const;
    /// An entry's button is call enough.
    void PingClaim() {}

private:
    void Start() override;
    void OnQuestItemChanged() { Setup(*questData_); }
    void AfterClaim();

    const QuestData* questData_ = nullptr;
};

/// Lists the quests of one type when its tab is first shown, those with something to claim on top.
class QuestGenerator final : public Component, public ITab, public INotice {
public:
    QuestType questType = QuestType::daily;
    ElementStruct entries;
    std::vector<Ref<QuestItem>> questItems;

    void OnBegin() override {}
    bool NoticeActivate() override;
    void Generate();
    void PingClaim();

private:
    void Start() override { Generate(); }
    std::vector<const QuestData*> Quests() const;
};

/// Adds a tab that fills its parent, named after its type.
kit::Widget<QuestGenerator> AddQuestList(Object& parent, QuestType questType);

}  // namespace hk
