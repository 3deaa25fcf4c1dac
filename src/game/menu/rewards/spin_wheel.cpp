/*
 * Builds a wheel of ten slots and moves a light round it to a slot chosen beforehand; the motion
 * decides nothing. IESpin announces the start, each lit slot and the end through the signals of
 * Spin, and slots, needle and sounds follow these. The slot that finds itself the target records
 * its win in GameDatas, and WeightLeft and SlotOfRoll leave won slots out of the next draw. Places
 * come from sibling order, so the ring has to hold slots and nothing else.
 */
#include "game/menu/rewards/spin_wheel.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/state/event_dispatcher.h"
#include "game/foundation/state/game_datas.h"
#include "game/foundation/text/format.h"

namespace hk {
namespace {

constexpr float kTopSpeed = 5;
constexpr float kSpeedLostPerStep = 0.1f;
/// One more than stops it, so that the light hangs for a full second just short of the prize.
constexpr int kSlowingSteps = 51;

/// As many as the disc is painted with.
constexpr std::size_t kSlots = 10;
constexpr float kWedgeCentre = 181;
constexpr float kPrizeRadius = 278;

// Place 0 also answers for a slot that is not found, such as the null current before the first
// spin.
int PlaceOf(const std::vector<Ref<Object>>& items, const Object* slot) {
    const auto found = std::ranges::find(items, slot, &Ref<Object>::get);
    return found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

/// Swings to whichever slot is lit.
class Needle final : public Component {
public:
    void PointAt(const Object* slot) {
        if (slot) aim_ = slot->transform().localRotation();
    }

private:
    void Update() override {
        constexpr float kShareOfTheWayPerFrame = 0.45f;
        const float angle = transform().localRotation();
        // std::remainder gives the shorter way round: from 350 to 10 it is 20 and not -340, and
        // the needle moves 9 of it in this frame.
        transform().SetLocalRotation(angle + std::remainder(aim_ - angle, 360.0f) * kShareOfTheWayPerFrame);
    }

    float aim_ = 0;
};

kit::Widget<Image> AddWedge(Object& slot, const char* part, Color color) {
    return kit::Picture(slot, Format("menu/wheel/{0}", part)).At(0, kWedgeCentre).Tint(color);
}

void AddSlot(Object& slots, const Data& row) {
    constexpr float kFadeSeconds = 0.3f;
    constexpr float kLit = 0.7f;

    const int index = slots.childCount();
    const float degrees = -360.0f * static_cast<float>(index) / kSlots;
    auto slot = kit::Box(slots, Format("Slot{0}", index)).Tilt(degrees);
    auto& item = slot.Add<SpinItem>();
    row.Field("prize", item.giftPack);
    row.Field("weight", item.percentage);
    // A slot with no weight could never be drawn, and once it alone was left WeightLeft would be
    // 0, as if all were won.
    if (item.percentage <= 0) row["weight"].Fail("a slot needs a chance of being drawn");

    auto light = AddWedge(slot, "wedge", kClear);
    item.anim = slot.Add<Animator>();
    item.anim->realTime = true;
    item.anim->AddState("dark").Value(light->color.a, {{0, 0}});
    item.anim->AddState("idle").Value(light->color.a, {{0, kLit}});
    item.anim->AddState("fade", kFadeSeconds).Value(light->color.a, {{0, kLit}, {kFadeSeconds, 0}});

    // Undoes the tilt of the slot, so that the gift stands upright: slot 3 is turned by -108
    // degrees and its gift by 108.
    item.giftPreview = kit::GiftCell(slot, 122).At(0, kPrizeRadius).Tilt(-degrees);
    auto lock = AddWedge(slot, "wedge", kit::kNight.WithAlpha(0.62f)).Named("Won");
    kit::Picture(lock, "menu/prizes/seal", {90, 90}).At(0, kPrizeRadius - kWedgeCentre).Tilt(-degrees);
    item.lockObj = lock;
    item.selectedObj = AddWedge(slot, "wedge_rim", kWhite).Hidden();
    kit::Sparkles(*item.selectedObj, 150);
}

void AddBulbs(Object& wheel) {
    constexpr float kBlinkSeconds = 0.45f;
    constexpr float kDegreesToNextBulb = 18;
    auto bulbs = kit::Picture(wheel, "menu/wheel/bulbs");
    auto& blink = bulbs.Add<Animator>();
    blink.realTime = true;
    blink.AddState("blink", 2 * kBlinkSeconds)
        .Rotate(bulbs, {{0, 0, Ease::step}, {kBlinkSeconds, kDegreesToNextBulb}})
        .Loop();
}

}  // namespace

void Spin::SetTarget(std::vector<Ref<Object>> items, Object& target) {
    StopAllRoutines();
    StartRoutine(IESpin(std::move(items), target));
}

Routine Spin::IESpin(std::vector<Ref<Object>> items, Ref<Object> target) {
    onSpiningStart();
    const int count = static_cast<int>(items.size());
    // Starts the 51 slowing steps so that the last lights the slot before the target. With ten
    // slots and the target at 7 this is (7 + 10 - 1) % 10 = 6, and the 51st step lights 6 again.
    // Adding count keeps the value from going below 0 for a target at 0, which place would never
    // equal.
    const int slowsFrom = (PlaceOf(items, target) + count - kSlowingSteps % count) % count;
    int place = PlaceOf(items, current);
    const auto step = [&] {
        current = items[place];
        onSpining(current);
        place = (place + 1) % count;
    };

    while (place != slowsFrom) {
        step();
        co_await RealSeconds(0.1f / (2 * kTopSpeed + 1));
    }
    for (int slowed = 1; slowed <= kSlowingSteps; ++slowed) {
        step();
        // Speed reaches 0 at step 50, for a wait of 0.5 / 1 = 0.5 s, and -0.1 at step 51, for 0.5
        // / 0.5 = 1 s. A step 52 would bring the divisor to 0.
        const float speed = kTopSpeed - kSpeedLostPerStep * static_cast<float>(slowed);
        co_await RealSeconds(0.5f / (5 * speed + 1));
    }
    // No slot is lit now, which fades the last light and plays the winning sound; the next signal
    // marks the prize itself.
    onSpining(nullptr);
    onSpiningFinished(*target);
}

bool SpinItem::IsWon() const {
    return std::ranges::count(GameDatas::spined(), index()) > 0;
}

void SpinItem::Awake() {
    Spin& spin = *object().GetInParent<Spin>();
    spin.onSpiningStart.Add(*this, [this] { selectedObj->SetActive(false); });
    spin.onSpining.Add(*this, [this](const Object* lit) { anim->Play(lit == &object() ? "idle" : "fade"); });
    spin.onSpiningFinished.Add(*this, &SpinItem::OnSpiningFinished);
    EventDispatcher::AddEvent(EventID::SpinedChanged, *this, &SpinItem::Setup);
    Setup();
}

void SpinItem::OnSpiningFinished(const Object& target) {
    selectedObj->SetActive(&target == &object());
    if (&target != &object()) return;
    std::vector<int> won = GameDatas::spined();
    won.push_back(index());
    GameDatas::SetSpined(won);
}

int WeightLeft(std::span<const Ref<SpinItem>> slots) {
    int weight = 0;
    for (const SpinItem* slot : slots) weight += slot->IsWon() ? 0 : slot->percentage;
    return weight;
}

// Weights 10, 30 and 60 with the second won leave 70: rolls 0 to 9 land on the first, 10 to 69 on
// the third, and 70 on none.
SpinItem* SlotOfRoll(std::span<const Ref<SpinItem>> slots, int roll) {
    int sum = 0;
    for (SpinItem* slot : slots) {
        if (slot->IsWon()) continue;
        sum += slot->percentage;
        if (sum > roll) return slot;
    }
    return nullptr;
}

kit::Widget<Spin> AddWheel(Object& parent, const Data& slots) {
    if (slots.Items().size() != kSlots) slots.Fail("the wheel has ten slots");
    auto wheel = kit::Picture(parent, "menu/wheel/disc").Named("Wheel");
    auto& spin = wheel.Add<Spin>();
    AddBulbs(wheel);
    auto ring = kit::Box(wheel, "Slots");
    for (const Data& row : slots.Items()) AddSlot(ring, row);

    auto& needle = kit::Picture(wheel, "menu/wheel/needle").Add<Needle>();
    kit::Picture(wheel, "menu/wheel/hub");
    spin.onSpining.Add(needle, [&needle](const Object* lit) {
        needle.PointAt(lit);
        AudioManager::PlaySoundStatic(lit ? "spin_tick" : "spin_win");
    });
    spin.onSpiningFinished.Add(needle, [&needle](const Object& target) { needle.PointAt(&target); });
    return spin;
}

}  // namespace hk
