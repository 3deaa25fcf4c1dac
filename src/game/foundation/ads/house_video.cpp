/*
 * Serves the game's own hero parade through the ad network interface, so that it loads and shows
 * like any other ad. Loading answers on the spot with a HouseAd, whose Show opens the popup and
 * hands it the callback. HouseVideo::Play keeps that callback, IEPlay drives the slides, and
 * OnDisable reports the outcome.
 */
#include "game/foundation/ads/house_video.h"

#include <array>

#include "game/foundation/kit/kit.h"
#include "game/foundation/text/text.h"

namespace hk {
namespace {

using platform::AdOutcome;

class HouseAd final : public platform::Ad {
public:
    bool CanShow() const override { return true; }

    void Show(std::function<void(AdOutcome)> onOver) override {
        auto* video = Popup_UIs::OpenPopup<HouseVideo>("HouseVideo");
        // Without a popup the callback must still be answered: WatchRewardedVideo has stopped the
        // game and resumes it only on an outcome.
        if (!video) return onOver(AdOutcome::failedToShow);
        video->Play(std::move(onOver));
    }
};

class HouseAdNetwork final : public platform::AdNetwork {
public:
    void Initialize(std::function<void()> onReady) override { onReady(); }
    void Load(platform::AdKind, std::string_view,
              std::function<void(std::shared_ptr<platform::Ad>)> onLoaded) override {
        // Runs before Load returns, so a caller must have its own state in order before it asks.
        onLoaded(std::make_shared<HouseAd>());
    }
};

struct Slide {
    const char* left;
    const char* right;
    const char* sloganKey;
    kit::Tone tone;
    Color light;
};

constexpr std::array kSlides{
    Slide{"andor", "farios", "video_slogan_1", kit::Danger, kit::kAmber},
    Slide{"voka", "wukong", "video_slogan_2", kit::Blue, kit::kSky},
    Slide{"arine", "xRay", "video_slogan_3", kit::Purple, Color::Hex(0xff8fd0)},
};

Object& AddSlide(Object& parent, const Slide& slide) {
    auto root = kit::Box(parent, "Slide").At(0, -140);
    root.Add<kit::Entrance>();
    kit::Rays(root, 1400, slide.light);
    kit::Sparkles(root, 480);
    // The pictures are 480 wide but 380 apart, so they overlap by 100. Their opposite Bob offsets
    // keep them from moving as one.
    kit::Picture(root, Format("cards/heroes/{0}", slide.right), {480, 480})
        .At(190, 20)
        .Add<kit::Bob>(Vec2{0, -8});
    kit::Picture(root, Format("cards/heroes/{0}", slide.left), {480, 480})
        .At(-190, 20)
        .Add<kit::Bob>(Vec2{0, 8});
    kit::Ribbon(root, kit::Key(slide.sloganKey), 1000, slide.tone).root.At(0, -260);
    return root;
}

}  // namespace

void HouseVideo::Play(std::function<void(AdOutcome)> onOver) {
    // A held callback means a showing is under way. The newcomer is refused, and the first keeps
    // its callback.
    if (onOver_) return onOver(AdOutcome::failedToShow);
    onOver_ = std::move(onOver);
    watched_ = false;
    StartRoutine(IEPlay());
}

Routine HouseVideo::IEPlay() {
    co_await RealTween(kSeconds, [this](float share) { ShowAt(share); });
    // Must precede SetActive, because OnDisable reads the flag to choose between rewardEarned and
    // closed.
    watched_ = true;
    object().SetActive(false);
}

void HouseVideo::ShowAt(float share) {
    const int count = static_cast<int>(slides.size());
    // With three slides, a share of 0.5 gives 1.5 and so slide 1. A share of 1 gives 3, which the
    // min brings back to the last slide, 2.
    const int current = std::min(static_cast<int>(share * static_cast<float>(count)), count - 1);
    for (int i = 0; i < count; ++i) slides[i]->SetActive(i == current);
    progress->SetValue(share);
    countdown->SetText(Text("video_reward_in", std::ceil((1 - share) * kSeconds)));
}

void HouseVideo::OnDisable() {
    // onOver_ is cleared before the callback runs, so the callback may start another Play without
    // being refused.
    Call(std::exchange(onOver_, nullptr), watched_ ? AdOutcome::rewardEarned : AdOutcome::closed);
}

void BuildHouseVideo(Object& root) {
    auto& video = root.Add<HouseVideo>();
    kit::Backdrop(root);
    // The order of kSlides becomes the order of showing, as ShowAt picks slides by index.
    for (const Slide& slide : kSlides) video.slides.emplace_back(AddSlide(root, slide));
    kit::Picture(root, "pictures/logo", {760, 460}).At(0, 500).Add<kit::Pulse>(0.03f, 2);

    auto footer = kit::Surface(root, "footer", {}).Dock(Align::Bottom, 280);
    video.countdown = kit::Label(footer, "VideoCountdown", {}, 50).At(0, 26);
    video.progress = kit::ProgressBar(footer, "VideoProgress", {760, 48}, kit::Gold).At(0, -62);
    kit::Icon(video.progress->object(), "gift", 110).Pin(Align::Right, 10, 8).Add<kit::Pulse>(0.12f);
    kit::CloseButton(root).Pin(Align::TopRight, -90, -90);
}

std::unique_ptr<platform::AdNetwork> MakeHouseAdNetwork() {
    return std::make_unique<HouseAdNetwork>();
}

}  // namespace hk
