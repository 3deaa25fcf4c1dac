/*
 * Keeps a tower's look in step with its state. The range circles, the frame and the turret
 * subscribe to onLevelChanged in Awake and read the level again at each signal; parts on child
 * objects reach the data through DataAbove. The entrance follows the tower's life, and the talent
 * flash follows a global event.
 */
#include "game/combat/towers/tower_view.h"

#include <array>

#include "game/combat/core/animate.h"
#include "game/combat/towers/tower_level.h"
#include "game/foundation/catalogue/resources_data.h"
#include "game/foundation/pooling.h"
#include "game/foundation/state/event_dispatcher.h"

namespace hk {
namespace {

Tower_Data& DataAbove(const Component& part) {
    return *Ref<Tower_Data>(part.object().GetInParent<Tower_Data>());
}

}  // namespace

void Tower::Awake() {
    Require<Tower_Data>().onLevelChanged.Add(*this, &Tower::RangeSetup);
}

void Tower::OnObjectInited() {
    ShowRange(false);
    ShowNextRange(false);
    rangeScalerObj->SetActive(false);
}

void Tower::RangeSetup() const {
    const auto& data = Require<Tower_Data>();
    rangeObj->transform().SetLocalScale(data.Stats().range);
    // Works out a separate record for the next level just to read its range; the current stats
    // stay as they are.
    nextRangeObj->transform().SetLocalScale(data.CaculateData(data.Level() + 1)->As<AttackData>().range);
}

void Tower::ShowRangeScaler(float start, float end) {
    rangeScalerObj->SetActive(true);
    // Ends a growth that is still running, or two routines would set the scale and alpha of the
    // same circle.
    StopAllRoutines();
    StartRoutine(IEShowRangeScaler(start, end));
}

Routine Tower::IEShowRangeScaler(float start, float end) {
    constexpr float kCloseEnough = 0.01f;
    constexpr float kGrowthRate = 10;
    constexpr float kFadeSeconds = 1;
    float& alpha = rangeScalerObj->Require<SpriteRenderer>().paint.tint.a;
    alpha = 1;
    rangeScalerObj->transform().SetLocalScale(start);
    // Each frame closes a share of the gap, a fifth at 0.02 seconds. The scale nears the end
    // without quite meeting it, hence the tolerance.
    while (std::abs(start - end) > kCloseEnough) {
        rangeScalerObj->transform().SetLocalScale(start);
        start = Lerp(start, end, kGrowthRate * Time::delta());
        co_await NextFrame();
    }
    co_await Tween(kFadeSeconds, [&alpha](float share) { alpha = 1 - share; });
    rangeScalerObj->SetActive(false);
}

void TowerLevelFrame::Awake() {
    DataAbove(*this).onLevelChanged.Add(*this, &TowerLevelFrame::Setup);
}

void TowerLevelFrame::Setup() {
    const int level = DataAbove(*this).Level();
    auto& renderer = Require<SpriteRenderer>();
    // Cleared first so that no frame shows below the first threshold. The thresholds ascend and
    // the last match wins: level 7 passes 2 and 5 and shows the second sprite.
    renderer.sprite = nullptr;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (level >= levels[i]) renderer.sprite = sprites[i];
    }
}

void TowerGrowth::Awake() {
    DataAbove(*this).onLevelChanged.Add(*this, &TowerGrowth::Setup);
}

void TowerGrowth::Setup() {
    constexpr float kScalePerLevel = 0.012f;
    constexpr std::array<std::pair<int, std::string_view>, 3> kSkins{{{1, ""}, {5, "tier2"}, {10, "tier3"}}};
    const int level = DataAbove(*this).Level();
    // Level 1 keeps the normal size, and level 11 gives 1.12.
    transform().SetLocalScale(1 + kScalePerLevel * static_cast<float>(level - 1));
    for (const auto& [from, skin] : kSkins) {
        // The last skin reached stays, so the table must ascend: level 7 ends on "tier2".
        if (level >= from) Require<Skeleton>().SetSkin(skin);
    }
}

void TowerRankInGame::Awake() {
    // Ranks count from 1. A rank without a badge makes at throw.
    Require<SpriteRenderer>().sprite = sprites.at(DataAbove(*this).database->rank() - 1);
}

void Tower_Activity::Awake() {
    animate_ = object().GetInChildren<BaseAnimate>();
}

bool Tower_Activity::appear() const {
    return animate_->IsAnimation(stateAppear, Track::kAction);
}

void Tower_Activity::OnObjectInited() {
    // Idle loops on the base track beneath the entrance, so the turret is already in motion when
    // the entrance ends. Tower_HellFire calls this as well, to replay the entrance.
    animate_->SetAnimation(stateIdle, Track::kBase, true);
    animate_->ForceAnimation(stateAppear, Track::kAction);
}

void Tower_Activity::OnObjectDestroyed() {
    animate_->ClearTracks();
}

void Tower_TalentCatcherDisplay::Start() {
    EventDispatcher::AddEvent(EventID::TalentAdded, *this, [this](const EventPayload& talent) {
        // An inactive tower can still be subscribed, so it must not flash, and talents that are
        // not for towers are ignored.
        if (object().activeSelf() && ResourcesData::GetTalentDatabase(std::get<TalentID>(talent))->isTower) {
            PoolingManager::GetObjectPooled("TalentActivation", position());
        }
    });
}

}  // namespace hk
