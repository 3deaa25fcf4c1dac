/*
 * Builds the strip of reward chests, two for each stage, and runs their claiming. A single saved
 * index, RewardStageCollectIndex, drives it all: chests before it are open, the one at it can be
 * claimed once its wave is reached, and later ones wait. StageRewards makes the chests from a
 * template in stage order, and each chest compares its sibling index with the saved one. When the
 * index changes, an event lets the chests redraw themselves and the strip glide to the next one.
 */
#include "game/menu/stages/stage_rewards.h"

#include "engine/animation/skeleton.h"
#include "engine/assets/data.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/effects/effect_manager.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/text.h"
#include "game/foundation/widgets/phase_input.h"

namespace hk {
namespace {

// The width is also the distance between neighbouring chests in the strip.
constexpr Vec2 kChestSize{216, 170};
constexpr float kShutScale = 0.8f;
constexpr float kGlideRate = 10;
constexpr float kArrived = 0.2f;

/// What a stage's two chests hold.
struct ChestPacks {
    std::vector<GiftPack> first;
    std::vector<GiftPack> second;
};

void Read(const Data& data, ChestPacks& packs) {
    data.Field("first", packs.first);
    data.Field("second", packs.second);
}

/// The list's last entry goes for all later stages.
const ChestPacks& PacksOf(int stage) {
    static const auto stages = LoadData<std::vector<ChestPacks>>("catalogue/stage_rewards.json");
    // Stages count from 1. With five entries, stage 3 reads index 2 and stage 8 reads index 4, the
    // last. With an empty list the subtraction wraps round and at() throws.
    return stages.at(std::min<std::size_t>(stage, stages.size()) - 1);
}

int WaveCount(int stage) {
    return static_cast<int>(ResourcesData::GetDataSpawnEnemy(stage, GameLevel::normal)->waves.size());
}

void AddContents(Object& root, StageRewardItem& chest) {
    auto bubble =
        kit::Surface(root, "bubble", {440, 180}).Named("Contents").Pin(Align::Bottom, 0, -116).Hidden();
    // A canvas of its own takes it out of the strip's clip.
    bubble.Add<Canvas>().order = 1;
    bubble.Add<kit::Entrance>();
    kit::Picture(bubble, "ui/panels/bubble_tail").Pin(Align::Top, 0, 11).Tilt(180);
    chest.rewardObj = bubble;
    chest.rewardsList = kit::Rewards(bubble, 120, 3);
}

void BuildChest(Object& root) {
    RectTransform::Of(root).SetSize(kChestSize);
    auto& chest = root.Add<StageRewardItem>();
    // The track is 100 wide and sits at the chest's left edge, so it fills the space between this
    // chest and the one before.
    auto track = kit::Surface(root, "ui/controls/track", {kChestSize.x - 116, 24}).Pin(Align::Left, 0, 14);
    track->borderScale = 0.5f;
    track->raycastTarget = false;
    auto fill = kit::Picture(track, "ui/controls/fill_gold").Fill(Padding::All(3));
    fill->mode = Image::Mode::Stretch;
    fill->borderScale = 0.5f;
    chest.reachedObj = fill;
    chest.glowObj = kit::Rays(root, 250).At(0, 24);

    auto body = kit::Box(root, "Body").At(0, 23);
    chest.body = body;
    chest.skeletonGraphic = kit::Box(body, "Chest").Scale(0.33f).Add<Skeleton>("menu/stage_chest");
    chest.stageText = kit::Label(root, "ChestStage", {}, 28).Size(190, 34).At(0, -39).Tint(kit::kGold);
    chest.waveText = kit::Label(root, "ChestWave", {}, 25).Size(190, 30).At(0, -67);
    AddContents(root, chest);
    kit::Tappable(root).OnClick(chest, &StageRewardItem::Claim);
}

}  // namespace

void StageRewardItem::Start() {
    // One claim changes two chests, the one that opens and the one whose turn comes, so all of
    // them listen. The first state comes from Setup.
    EventDispatcher::AddEvent(EventID::RewardStageCollectIndexChanged, *this, &StageRewardItem::SetState);
}

void StageRewardItem::Update() {
    if (PhaseInput::IsTouchDown()) rewardObj->SetActive(false);
}

void StageRewardItem::Setup(int ofStage, int atWave) {
    stage = ofStage;
    wave = atWave;
    // The half-way chest gets the first pack and the final one the second. With 15 waves, wave 7
    // gives 14 <= 15 and wave 15 gives 30 > 15.
    const bool first = 2 * wave <= WaveCount(stage);
    gifts = GetGifts(first ? PacksOf(stage).first : PacksOf(stage).second);
    waveText->SetText(Format("{0} {1}", Text("wave"), wave));
    stageText->SetText(Format("{0} {1}", Text("stage"), stage));
    SetState();
}

// The comparison with the current wave is strict: when WaveClearCurrent is 8, the chest of wave 7
// is reached and that of wave 8 is not. Chests of passed stages count whatever their wave.
bool StageRewardItem::reached() const {
    return GameDatas::IsStagePassed(stage) ||
           (stage == GameDatas::StageCurrent() && wave < GameDatas::WaveClearCurrent());
}

// An index of 3 means that chests 0, 1 and 2 are open and chest 3 is next. This only holds while
// the parent has no children but chests, in order.
bool StageRewardItem::claimed() const {
    return object().siblingIndex() < GameDatas::RewardStageCollectIndex();
}

bool StageRewardItem::canClaim() const {
    return object().siblingIndex() == GameDatas::RewardStageCollectIndex() && reached();
}

void StageRewardItem::SetState() {
    const bool ready = canClaim();
    // A chest that is reached but still behind an unclaimed one looks locked, though its track is
    // lit.
    skeletonGraphic->SetAnimation(claimed() ? stateOpen : ready ? stateIdle : stateLock, 0, ready);
    body->transform().SetLocalScale(ready ? 1 : kShutScale);
    glowObj->SetActive(ready);
    reachedObj->SetActive(reached());
}

void StageRewardItem::Claim() {
    if (!canClaim()) return ShowReward();
    // Moving the index first ends this chest's turn before the gifts pop, so another tap only
    // shows the contents.
    GameDatas::SetRewardStageCollectIndex(GameDatas::RewardStageCollectIndex() + 1);
    EffectManager::GiftsPop(gifts);
}

void StageRewardItem::ShowReward() {
    rewardObj->SetActive(true);
    rewardsList->Setup(gifts);
}

void StageRewards::Start() {
    // The order made here gives the saved index its meaning: stage 3 owns chests 4 and 5. Adding
    // or reordering chests would change which ones count as claimed in existing saves.
    for (int stage = 1; stage <= GameDatas::StageMax(); ++stage) {
        AddChest(stage, WaveCount(stage) / 2);
        AddChest(stage, WaveCount(stage));
    }
    EventDispatcher::AddEvent(EventID::RewardStageCollectIndexChanged, *this, &StageRewards::SetView);
}

void StageRewards::AddChest(int stage, int wave) {
    // Read before the new chest joins the parent, so it equals the sibling index the chest will
    // get. The third chest has index 2 and stands at x 432.
    const int index = rewardParent->childCount();
    Object& chest = rewardSource->Instantiate(rewardParent.get());
    chest.SetName(Format("Chest{0}", index));
    chest.transform().SetLocalPosition({kChestSize.x * static_cast<float>(index), 0});
    stageRewardItems.emplace_back(chest.Require<StageRewardItem>())->Setup(stage, wave);
}

void StageRewards::SetView() {
    // Ends a glide still under way, or two routines would pull the row towards different targets.
    StopAllRoutines();
    StartRoutine(IESetView());
}

Routine StageRewards::IESetView() {
    co_await EndOfFrame();
    // OnEnable starts this routine and can run before Start has made the chests.
    co_await Until([this] { return !stageRewardItems.empty(); });
    const int last = static_cast<int>(stageRewardItems.size()) - 1;
    // Index 0 centres chest 1, so the left of the window is not left empty. Once all are claimed
    // the index equals the number of chests, and the clamp keeps GetItem within the list.
    const StageRewardItem& next = GetItem(std::clamp(GameDatas::RewardStageCollectIndex(), 1, last));
    Transform& row = rewardParent->transform();
    const Vec2 target{-next.transform().localPosition().x, row.localPosition().y};
    // Each step covers a share of the distance left, about a sixth at 60 frames a second, so the
    // row slows down as it nears the target and the loop ends at a small distance instead of at
    // zero.
    while (Distance(row.localPosition(), target) > kArrived) {
        row.SetLocalPosition(Lerp(row.localPosition(), target, Time::delta() * kGlideRate));
        co_await NextFrame();
    }
}

kit::Widget<StageRewards> AddStageRewards(Object& parent) {
    // Static because each strip keeps a pointer to it in rewardSource for as long as it lives.
    static const Template kChest("StageRewardItem", BuildChest);
    auto panel = kit::Panel(parent, {700, 196}).Named("StageRewards");
    auto window = kit::Box(panel, "Window").Fill({14, 2, 14, 12});
    window.Add<RectClip>();
    auto& strip = panel.Add<StageRewards>();
    strip.rewardSource = &kChest;
    strip.rewardParent = kit::Box(window, "Chests");
    return strip;
}

}  // namespace hk
