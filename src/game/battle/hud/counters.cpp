/*
 * Builds the lives, gold and wave displays and refreshes them from GamePlay_Data when an event
 * arrives. A new wave is shown in two steps. WaveChanged slides the track, relights its beads and
 * brings up the banner; when the banner's animation ends, WaveNotification posts WaveDelayChanged,
 * and only then do the text and bar of the wave counter move on.
 */
#include "game/battle/hud/counters.h"

#include "engine/animation/animator.h"
#include "game/battle/state/battle_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/kit/kit.h"
#include "game/foundation/pooling.h"
#include "game/foundation/text/text.h"

namespace hk {
namespace {

// The width is also the distance between beads in GenerateWaves and the unit of the track's
// window, so the three change together.
constexpr Vec2 kBeadSize{60, 48};

const Template kWaveItem("WaveItem", [](Object& root) {
    RectTransform::Of(root).SetSize(kBeadSize);
    auto& item = root.Add<WaveItem>();
    kit::Picture(root, "ui/panels/circle", {42, 42}).Tint(kit::kMuted.WithAlpha(0.25f));
    item.currentObj = kit::Picture(root, "ui/buttons/round_danger", {52, 52});
    item.waveText = kit::Label(root, "Number", {}, 26).Size(44, 40).At(0, 1);
});

void AddWaveCounter(Object& parent) {
    auto pill = kit::Surface(parent, "pill", {330, 84}).Named("WaveCounter").At(Align::TopRight, -160, -30);
    auto& counter = pill.Add<Wave2>();
    counter.waveText = kit::Label(pill, "WaveText", {}, 38).Size(280, 56).At(0, 9);
    counter.progress = kit::ProgressBar(pill, "WaveProgress", {250, 24}, kit::Gold).Pin(Align::Bottom, 0, 10);

    auto track = kit::Surface(pill, "pill", {330, 64}).Named("WaveTrack").Pin(Align::Bottom, 0, -34);
    track->raycastTarget = false;
    // Five beads of 60 make a window 300 wide; RectClip hides the rest of the strip as it slides.
    auto window = kit::Box(track, "WaveBar", {5 * kBeadSize.x, 56}).At(0, 2);
    window.Add<RectClip>();
    window.Add<CanvasGroup>().blocksRaycasts = false;
    kit::Box(window, "Beads", {0, 0}).Add<Wave>().waveSource = &kWaveItem;
}

void AddWaveBanner(Object& parent) {
    constexpr float kSeconds = 1.8f;
    auto holder = kit::Box(parent, "WaveBanner", {0, 0}).Pin(Align::Top, 0, -420);
    // The catcher sits on the holder, which stays active, so that it can hear of a new wave while
    // the banner below it is hidden.
    auto& catcher = holder.Add<WaveNotificationCatcher>();
    auto banner = kit::Box(holder, "Banner").Hidden();
    catcher.noticeObj = banner;
    auto& group = banner.Add<CanvasGroup>();
    group.blocksRaycasts = false;
    kit::Ribbon(banner, kit::Key("wave"), 560);
    auto shield = kit::Picture(banner, "ui/panels/medallion", {150, 150}).At(0, -112);
    catcher.waveText = kit::Label(shield, "BannerWave", {}, 76).Size(110, 100).Tint(kit::kGold);

    auto& notification = banner.Add<WaveNotification>();
    // Pops in until 0.35, holds until 1.5, then grows and fades until 1.8. The event at the end is
    // what hides the banner and lets the wave counter catch up, so it must stay with the last key.
    banner.Add<Animator>()
        .AddState("show", kSeconds)
        .Scale(banner, {{0, 0.3f, Ease::back}, {0.35f, 1}, {1.5f, 1, Ease::in}, {kSeconds, 1.25f}})
        .Value(group.alpha, {{0, 0}, {0.15f, 1}, {1.5f, 1}, {kSeconds, 0}})
        .Event(0, [] { AudioManager::PlaySoundStatic("wave_horn"); })
        .Event(kSeconds, [&notification] { notification.OnEnd(); });
}

}  // namespace

void BattleCounter::Start() {
    // Read once at the start, as the event only tells of later changes.
    Setup();
    EventDispatcher::AddEvent(changed_, *this, &BattleCounter::Setup);
}

Gold::Gold() : BattleCounter(EventID::GoldChanged, GamePlay_Data::Gold) {}

Healthy::Healthy() : BattleCounter(EventID::HealthyChanged, GamePlay_Data::Healthy) {}

void WaveItem::Setup(int wave) {
    wave_ = wave;
    waveText->SetText(std::to_string(wave));
    currentObj->SetActive(wave == GamePlay_Data::Wave());
}

void WaveItem::Start() {
    // Each bead checks its own number again, which darkens the one just passed and lights the new
    // one.
    EventDispatcher::AddEvent(EventID::WaveChanged, *this, [this] { Setup(wave_); });
}

void Wave::GenerateWaves() {
    // Waves 1, 2 and 3 stand at x = 0, 60 and 120. They are added in order because IESlide finds
    // wave n as child n - 1.
    for (int wave = 1; wave <= GamePlay_Data::MaxWave(); ++wave) {
        auto& item = PoolingManager::Take<WaveItem>(waveSource, object());
        item.transform().SetLocalPosition({static_cast<float>(wave - 1) * kBeadSize.x, 0});
        item.Setup(wave);
    }
}

void Wave::Setup() {
    // A slide still under way would go on pulling the strip towards the former wave.
    StopAllRoutines();
    StartRoutine(IESlide());
}

void Wave::Start() {
    GenerateWaves();
    EventDispatcher::AddEvent(EventID::WaveChanged, *this, &Wave::Setup);
}

Routine Wave::IESlide() {
    constexpr float kRate = 10;
    constexpr float kNearEnough = 0.2f;
    co_await EndOfFrame();
    // Moving the strip by the opposite of a bead's place brings that bead to the window's origin:
    // wave 4 is child 3 at x = 180, so the aim is -180. A wave beyond the last bead stops at the
    // last one. It needs a wave of at least 1 and one bead.
    const Vec2 aim = -object()
                          .child(std::min(GamePlay_Data::Wave(), object().childCount()) - 1)
                          .transform()
                          .localPosition();
    // Each frame covers a share of what is left, so the strip slows down as it nears its aim and
    // is stopped once close enough. At 60 frames a second the share is 10 / 60, so 60 units shrink
    // to 50 in the first step.
    while (Distance(transform().localPosition(), aim) > kNearEnough) {
        transform().SetLocalPosition(Lerp(transform().localPosition(), aim, kRate * Time::delta()));
        co_await NextFrame();
    }
}

void Wave2::Setup() {
    const int wave = GamePlay_Data::Wave();
    const int maxWave = GamePlay_Data::MaxWave();
    waveText->SetText(Format("{2} <size=50>{0}/{1}", wave, maxWave, Text("wave")));
    // Wave 3 of 10 gives 0.3; without the casts the whole-number division would give 0 until the
    // last wave.
    progress->SetValue(static_cast<float>(wave) / static_cast<float>(maxWave));
}

void Wave2::Start() {
    // Unlike the other counters it does not read its value here: the placeholder stays until the
    // first banner has ended.
    waveText->SetText("***");
    progress->SetValue(0);
    EventDispatcher::AddEvent(EventID::WaveDelayChanged, *this, &Wave2::Setup);
}

void WaveNotificationCatcher::Start() {
    EventDispatcher::AddEvent(EventID::WaveChanged, *this, [this] {
        noticeObj->SetActive(true);
        waveText->SetText(std::to_string(GamePlay_Data::Wave()));
    });
}

void WaveNotification::OnEnd() {
    // Switched off so that the next WaveChanged can switch it on again. The event that follows
    // updates Wave2 and nudges the talents' button.
    object().SetActive(false);
    EventDispatcher::PostEvent(EventID::WaveDelayChanged);
}

Object& AddBattleCounters(Object& parent) {
    const auto lives = kit::Counter(parent, "Lives", "heart", 200);
    lives.root.At(Align::TopLeft, 44, -36);
    lives.label.Add<Healthy>();
    const auto gold = kit::Counter(parent, "Gold", "gold", 250);
    gold.root.At(Align::TopLeft, 296, -36);
    gold.label.Add<Gold>();
    AddWaveCounter(parent);
    AddWaveBanner(parent);
    // Only the gold counter is handed back; the rest works from events without the caller.
    return gold.root;
}

}  // namespace hk
