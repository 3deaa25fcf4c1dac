/*
 * Lists the quests of one type and pays out their two rewards, one claimed directly and one after
 * a video. `Generate` filters and orders the quests and binds a pooled entry to each active one. A
 * claim pays, marks the quest data, lets the quest check itself and then posts `QuestItemChanged`,
 * on which the entries redraw. Claim state lives in the quest data, so an entry can be set up
 * again at any time.
 */
#include "game/menu/quests/quest_list.h"

#include <algorithm>

#include "game/foundation/ads/watch_ads.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/services/game_analytics.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/text/format.h"

namespace hk {
namespace {

constexpr Vec2 kEntrySize{1016, 196};

// Serves both the tab's notice and the order of the list, so whatever raised the notice is found
// on top when the list is generated.
bool HasClaim(const QuestData* quest) {
    return quest->canClaim() || quest->canClaimByAds();
}

void BuildQuestItem(Object& root) {
    constexpr Vec2 kButtonSize{204, 112};

    RectTransform::Of(root).SetSize(kEntrySize);
    root.Add<Image>("ui/panels/plate");
    // `Setup` deactivates a finished entry while `questItems` still refers to it, so being
    // disabled must not return it to the pool.
    root.Add<ObjectPooled>().poolOnDisabled = false;
    auto& item = root.Add<QuestItem>();
    auto medal = kit::Picture(root, "ui/panels/medallion", {140, 140}).At(Align::Left, 18, 4);
    item.icon = kit::Icon(medal, "quest", 92);
    item.describeText =
        kit::Paragraph(root, "Describe", {}, 34).Fill({170, 18, 506, 84}).Justify(Align::Left);
    auto bar = kit::ProgressBar(root, "QuestBar", {330, 48}, kit::Go).At(Align::BottomLeft, 168, 32);
    item.progress = bar;
    item.progressText = kit::Label(bar, "Progress", {}, 30).Fill({12, 0, 12, 2});
    item.rewardsList = kit::Rewards(root, 120, 2).Pin(Align::Right, -372, 4);

    // The hourglass lies under both buttons and is seen when `Setup` has hidden the two of them,
    // with nothing to claim yet.
    auto slot = kit::Inset(root, kButtonSize - 20.0f).Pin(Align::Right, -126, 4);
    kit::Icon(slot, "hourglass", 64).Tint(kWhite.WithAlpha(0.55f));
    item.buttonClaim = kit::Button(slot, "Claim", kit::Key("claim"), kit::Gold, kButtonSize)
                           .OnClick(item, &QuestItem::Claim);
    item.buttonClaimByAds =
        kit::Button(slot, "ClaimByAds", "video", kit::Key("quest_again"), kit::Purple, kButtonSize)
            .OnClick(item, &QuestItem::ClaimByAds);
}

}  // namespace

void QuestItem::Start() {
    // The handler dereferences `questData_`, so an entry needs its first `Setup` with an active
    // quest before such an event arrives.
    EventDispatcher::AddEvent(EventID::QuestItemChanged, *this, &QuestItem::OnQuestItemChanged);
}

void QuestItem::Setup(const QuestData& questData) {
    if (!questData.activate()) return object().SetActive(false);
    // `Setup` runs again on each quest event, so the parts that depend only on which quest it is
    // are redone just when the quest differs. Quests are told apart by address.
    if (std::exchange(questData_, &questData) != &questData) {
        object().SetName(questData.name);
        icon->SetSprite(questData.icon);
        rewardsList->Setup(GetGifts(questData.giftPacks));
    }
    describeText->SetText(questData.describe());
    progress->SetValue(questData.progress());
    // Progress past the goal is capped in the text: 7 of 5 reads 5/5.
    progressText->SetText(Format("{0}/{1}", std::min(questData.current(), questData.max), questData.max));
    buttonClaim->SetActive(questData.canClaim());
    buttonClaimByAds->SetActive(questData.canClaimByAds());
}

void QuestItem::ClaimReward() const {
    EffectManager::GiftsPop(GetGifts(questData_->giftPacks));
}

void QuestItem::Claim() {
    ClaimReward();
    questData_->SetClaimed(true);
    AfterClaim();
}

void QuestItem::ClaimByAds() {
    // Payment and mark wait for the callback, so a tap alone gives nothing.
    WatchAds::WatchRewardedVideo(Guarded(*this, [this] {
        ClaimReward();
        questData_->SetClaimedByAds(true);
        AfterClaim();
    }));
    GameAnalytics::LogEventWatchVideo("quest");
}

void QuestItem::AfterClaim() {
    // The quest checks itself before the redraws below, so that they show the state it leaves
    // behind.
    questData_->CheckQuest();
    Call(onClaim);
    EventDispatcher::PostEvent(EventID::QuestItemChanged);
}

std::vector<const QuestData*> QuestGenerator::Quests() const {
    // This is a vector of its own, so the filter leaves the catalogue's list untouched.
    std::vector<const QuestData*> quests = ResourcesData::GetQuestDatas();
    std::erase_if(quests, [this](const QuestData* quest) { return quest->questType != questType; });
    return quests;
}

bool QuestGenerator::NoticeActivate() {
    return std::ranges::any_of(Quests(), HasClaim);
}

void QuestGenerator::Generate() {
    std::vector<const QuestData*> quests = Quests();
    for (const QuestData* quest : quests) quest->CheckQuest();
    // Comes after `CheckQuest`, which may change what can be claimed. Both groups keep their
    // catalogue order: with B and D claimable, A B C D becomes B D A C. Entries don't move after a
    // later claim.
    std::ranges::stable_partition(quests, HasClaim);

    questItems.clear();
    entries.Clear();
    for (const QuestData* quest : quests) {
        if (!quest->activate()) continue;
        auto& item = entries.GenerateObject().Require<QuestItem>();
        item.Setup(*quest);
        // `quest` is copied, as the loop variable won't outlive the pass. Assigning here also
        // replaces the callback a reused entry had from its last quest.
        item.onClaim = [&item, quest] { item.Setup(*quest); };
        questItems.emplace_back(item);
    }
}

void QuestGenerator::PingClaim() {
    for (QuestItem* item : questItems) item->PingClaim();
}

kit::Widget<QuestGenerator> AddQuestList(Object& parent, QuestType questType) {
    // Shared by the lists of each type, and static because every generator keeps a pointer to it.
    static const Template questItemSource("QuestItem", BuildQuestItem);

    const kit::ScrollList list = kit::List(parent, std::string(Name(questType)), {});
    // Hidden until `SelectTab` shows it, which puts off `Start`, and with it the building of the
    // entries, to the first look.
    auto& generator = list.view.Fill().Hidden().Add<QuestGenerator>();
    generator.questType = questType;
    generator.entries = {.source = &questItemSource, .parent = kit::Column(list.content, 12)};
    // Added to the content after the column of entries, so it stays below them however many there
    // are.
    kit::Label(list.content, "ListEnd", kit::Key("quest_list_end"), 34)
        .Size(kEntrySize.x, 110)
        .Tint(kit::kMuted);
    return generator;
}

}  // namespace hk
