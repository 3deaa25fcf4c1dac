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

    const auto slide = [&left, &right](float distance) {
        left.transform().SetLocalPosition({-distance, 0});
        right.transform().SetLocalPosition({distance, 0});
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
