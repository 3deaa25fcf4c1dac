/*
 * Builds a pill of text that pops up to full size, drifts 70 units upwards and fades, then
 * switches itself off. Each call of Setup places it, changes its words and starts that animation
 * again from the beginning.
 */
#include "game/battle/hud/notice_popup.h"

#include "engine/animation/animator.h"
#include "game/foundation/kit/kit.h"

namespace hk {
namespace {

constexpr Vec2 kSize{520, 88};

}  // namespace

void NoticePopup::Setup(const std::string& text, Vec2 position) {
    const Rect screen = RectTransform::Of(*object().parent()).WorldRect();
    // Half the pill's size in world units. Clamping by it keeps the whole pill on the screen when
    // it appears, even if the position asked for is at the very edge.
    const Vec2 half = kSize * Canvas::kScale / 2.0f;
    transform().SetPosition(glm::clamp(position, screen.min + half, screen.max - half));
    noticeText->SetText(text);
    Require<Animator>().Restart("show");
}

void BuildNoticePopup(Object& root) {
    constexpr float kSeconds = 1.4f;
    auto& popup = root.Add<NoticePopup>();
    auto& group = root.Add<CanvasGroup>();
    // The notice lies over the field, and touches should pass through it.
    group.blocksRaycasts = false;
    auto pill = kit::Surface(root, "pill", kSize);
    popup.noticeText = kit::Label(pill, "NoticeText", {}, 40).Fill(Padding::Sides(32, 8)).Tint(kit::kGold);

    auto& anim = root.Add<Animator>();
    anim.realTime = true;
    anim.AddState("show", kSeconds)
        .Scale(pill, {{0, 0.6f, Ease::back}, {0.2f, 1}})
        .Move(pill, {{0, {0, 0}, Ease::out}, {kSeconds, {0, 70}}})
        .Value(group.alpha, {{0, 1}, {1.1f, 1}, {kSeconds, 0}})
        .Event(kSeconds, [&root] { root.SetActive(false); });
}

}  // namespace hk
