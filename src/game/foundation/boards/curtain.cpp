#include "game/foundation/boards/curtain.h"

#include "engine/animation/animator.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/boards/loading.h"
#include "game/foundation/kit/kit.h"

namespace hk {
namespace {

/// Half a leaf's width: a leaf's middle is this far from the screen's when the gate is shut.
constexpr float kShut = 378;
/// Clear of the widest canvas.
constexpr float kOpen = 1120;

constexpr float kOpeningSeconds = 0.5f;
constexpr float kSlamAt = 0.3f;
constexpr float kClosingSeconds = 0.5f;

/// The gate's leaves are opaque: shut across the whole canvas, they hide the scene, which need not be drawn
/// in the first picture that they do, such as a scene's first. From the next on, while they are still shut,
/// the scene is drawn behind them, so that its pictures are ready before the leaves part.
class Cover final : public Component {
public:
    explicit Cover(Canvas& canvas) : sheet_(&canvas) {}

    void Follow(const Rect& leftLeaf, const Rect& rightLeaf, float distance) {
        const Rect screen = RectTransform::Of(object()).WorldRect();
        const bool shut = distance <= kShut && leftLeaf.min.x <= screen.min.x &&
                          rightLeaf.max.x >= screen.max.x && leftLeaf.max.x >= rightLeaf.min.x &&
                          std::max(leftLeaf.min.y, rightLeaf.min.y) <= screen.min.y &&
                          std::min(leftLeaf.max.y, rightLeaf.max.y) >= screen.max.y;
        if (!shut) sheet_->hasCovered = false;
        sheet_->covers = shut && !sheet_->hasCovered;
    }

private:
    void OnDisable() override {
        if (sheet_) sheet_->covers = sheet_->hasCovered = false;
    }

    Ref<Canvas> sheet_;
};

}  // namespace

void BuildCurtain(Object& root) {
    auto gate = kit::Box(root, "Curtain").Fill().Hidden();
    auto& curtain = gate.Add<LoadingObject>();
    root.Add<LoadingManager>().loadingObject = curtain;

    Object& left = kit::Picture(gate, "pictures/gate").At(-kShut, 0);
    Object& right = kit::Picture(gate, "pictures/gate").At(kShut, 0);
    right.transform().SetLocalScale({-1, 1});
    Object& seal = kit::Picture(gate, "pictures/seal");
    // Only a closing gate stops presses: an opening one lets an eager player through.
    Object& shield = kit::Box(gate, "Shield").Fill().Hidden();
    shield.Add<TouchArea>();

    auto& cover = gate.Add<Cover>(root.Require<Canvas>());
    const auto slide = [&left, &right, &cover](float distance) {
        left.transform().SetLocalPosition({-distance, 0});
        right.transform().SetLocalPosition({distance, 0});
        cover.Follow(left.Require<RectTransform>().WorldRect(), right.Require<RectTransform>().WorldRect(),
                     distance);
    };
    auto& anim = gate.Add<Animator>();
    anim.realTime = true;
    anim.AddState("out", kOpeningSeconds)
        .Scale(seal, {{0, 1, Ease::in}, {0.18f, 0}})
        .Drive<float>({{0.12f, kShut, Ease::in}, {kOpeningSeconds, kOpen}}, slide);
    anim.AddState("in", kClosingSeconds)
        .Event(0, [&shield] { shield.SetActive(true); })
        .Drive<float>({{0, kOpen, Ease::in}, {kSlamAt, kShut}}, slide)
        .Event(kSlamAt, [] { AudioManager::PlaySoundStatic("gate_close"); })
        .Scale(seal, {{kSlamAt, 0, Ease::back}, {kClosingSeconds, 1}})
        .Event(kClosingSeconds, [&curtain] { curtain.Action(); });
}

}  // namespace hk
